#pragma once

#include <QString>

#include <memory>

namespace nlib {

/// The listening end of the single-instance hand-over.
class TNLPipeServer {
public:
    TNLPipeServer();
    ~TNLPipeServer();
};

} // namespace nlib
