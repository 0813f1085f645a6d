#include "nlib/core/TNLZBinReader.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5Utils.h"
#include "nlib/util/ScopeExit.h"

#include <QBuffer>
#include <QIODevice>

#include <zlib.h>

#include <algorithm>

namespace nlib {

namespace {
constexpr qint64 InPiece = 64 * 1024;
constexpr qint64 ZReaderOutPiece = 256 * 1024;

[[noreturn]] void RaiseZlib(const z_stream& z, int rc)
{
    const char* msg = z.msg ? z.msg : zError(rc);
    throw EZDecompressionError(Format(u"Decompression error: %s (%d)", {QString::fromUtf8(msg), rc}));
}
} // namespace

TNLZBinReader::TNLZBinReader(QIODevice* stream, uint16_t maxVer) : TNLBinReader(stream, maxVer) {}

bool TNLZBinReader::CheckHeader(QIODevice* stream)
{
    return CheckHeaderWithOption(stream, 1 << uint8_t(TNLBinIOState::biosCompressed));
}

QByteArray TNLZBinReader::Inflate(QIODevice* stream, qint64 maxSize)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        RaiseZlib(z, Z_MEM_ERROR);
    QByteArray out;
    // Stored object trees inflate to many times their size: starting near that size spares the
    // copies of growing a large content step by step (each new buffer is also new memory to
    // fault in). Bounded by the cap, so a small hostile file reserves little.
    if (!stream->isSequential()) {
        const qint64 packed = std::max<qint64>(0, stream->size() - stream->pos());
        const qint64 guess = std::min(packed * 16, maxSize + 1);
        if (guess > ZReaderOutPiece) {
            out.reserve(guess);
            AdviseLargePages(out.data(), out.capacity());
        }
    }
    QByteArray in;
    int rc = Z_OK;
    ScopeExit end([&z] { inflateEnd(&z); });
    do {
        in = stream->read(InPiece);
        if (in.isEmpty())
            throw EZDecompressionError(QStringLiteral("Decompression error: unexpected end of data"));
        z.next_in = reinterpret_cast<Bytef*>(in.data());
        z.avail_in = uInt(in.size());
        do {
            const qint64 used = out.size();
            // the cap is tested before the buffer grows: a bomb is stopped at maxSize + 1
            const qint64 room = std::min(ZReaderOutPiece, maxSize + 1 - used);
            if (room <= 0)
                break;
            if (out.capacity() < used + room) {
                out.reserve(std::min(std::max(2 * out.capacity(), used + room), maxSize + 1));
                // The content of a large file is tens of megabytes written at once.
                AdviseLargePages(out.data(), out.capacity());
            }
            out.resize(used + room);
            z.next_out = reinterpret_cast<Bytef*>(out.data() + used);
            z.avail_out = uInt(room);
            rc = inflate(&z, Z_NO_FLUSH);
            out.resize(out.size() - qint64(z.avail_out));
            if (rc == Z_NEED_DICT)
                rc = Z_DATA_ERROR;
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
                RaiseZlib(z, rc);
            if (out.size() > MaxRatioFloor && out.size() / MaxInflateRatio > qint64(z.total_in))
                Check(false, u"Inflated data more than %d times larger than its %d compressed bytes",
                      {MaxInflateRatio, qint64(z.total_in)});
        } while (z.avail_out == 0 && rc != Z_STREAM_END);
        if (out.size() > maxSize)
            Check(false, u"Inflated data larger than %d bytes", {maxSize});
    } while (rc != Z_STREAM_END);
    // what follows the zlib stream is not read: give back the bytes inflate did not use
    if (z.avail_in > 0 && !stream->isSequential())
        stream->seek(stream->pos() - z.avail_in);
    return out;
}

void TNLZBinReader::ReadContent(QIODevice* stream, TObject*& object, TObject* parent)
{
    QByteArray content = Inflate(stream, m_maxInflatedSize);
    QBuffer plain(&content);
    plain.open(QIODevice::ReadOnly);
    TNLBinReader::ReadContent(&plain, object, parent);
}

NL_REGISTER_CLASS(TNLZBinReader, "NLib5.IO.ZBin") {}

} // namespace nlib
