#pragma once

#include "nlib/core/TNLBinWriter.h"

namespace nlib {

/// Writer of the compressed binary object format: the system header (option byte 1) plainly,
/// then everything a plain stream holds after it as one zlib stream at level 9.
class TNLZBinWriter : public TNLBinWriter {
    NL_OBJECT(TNLZBinWriter, TNLBinWriter)
public:
    explicit TNLZBinWriter(QIODevice* stream);

    /// The plain content is built in memory, then deflated into `stream`.
    void WriteContent(QIODevice* stream, TObject* instance, const TypeInfo& cls) override;
};

} // namespace nlib
