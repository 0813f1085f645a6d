#pragma once

#include "nlib/util/Exception.h"
#include "nlib/core/TNLBinReader.h"

namespace nlib {

/// Data that zlib cannot inflate: damaged, truncated or not compressed at all.
class EZDecompressionError : public Exception {
public:
    using Exception::Exception;
};

/// Reader of the compressed binary object format: the system header (option byte 1) plainly,
/// then one zlib stream that inflates to a plain content. The whole content is inflated into
/// memory before it is parsed, within two bounds checked while it inflates, so that a small
/// hostile file cannot exhaust memory or time:
/// - the content is at most MaxInflatedSize bytes;
/// - beyond MaxRatioFloor bytes, the content is at most MaxInflateRatio times the compressed
///   bytes read so far. Stored projects and databases inflate to about 8 to 13 times their
///   compressed size; a run of equal bytes, what a bomb is made of, to about 1,000 times.
class TNLZBinReader : public TNLBinReader {
    NL_OBJECT(TNLZBinReader, TNLBinReader)
public:
    static constexpr qint64 DefaultMaxInflatedSize = qint64(1) << 30;
    static constexpr qint64 MaxInflateRatio = 100;
    static constexpr qint64 MaxRatioFloor = qint64(16) << 20;

    explicit TNLZBinReader(QIODevice* stream, uint16_t maxVer = 65535);

    /// True when the stream, from its current position, starts with a compressed system
    /// header; the position is kept.
    static bool CheckHeader(QIODevice* stream);

    /// Inflates from the current position of `stream`, then reads the plain content.
    void ReadContent(QIODevice* stream, TObject*& object, TObject* parent) override;

    qint64 MaxInflatedSize() const { return m_maxInflatedSize; }
    void SetMaxInflatedSize(qint64 bytes) { m_maxInflatedSize = bytes; }

    /// The zlib stream inflated completely: EZDecompressionError for data zlib refuses or that
    /// ends early, a read error beyond `maxSize` bytes or beyond the ratio.
    QByteArray Inflate(QIODevice* stream, qint64 maxSize);

private:
    qint64 m_maxInflatedSize = DefaultMaxInflatedSize;
};

} // namespace nlib
