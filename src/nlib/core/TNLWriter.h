#pragma once

#include "nlib/core/TNLFiler.h"

namespace nlib {

/// Base of the object writers: failed checks are write errors ("Write Error: ...").
class TNLWriter : public TNLFiler {
public:
    explicit TNLWriter(QIODevice* stream);

    using TNLFiler::Check;
    void Check(bool condition, const QString& message) override;
};

} // namespace nlib
