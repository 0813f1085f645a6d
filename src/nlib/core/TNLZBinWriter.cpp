/*
 * Builds the whole plain content in memory, then deflates it as one zlib stream through a fixed
 * output buffer. The constructor marks the system header with the bit that
 * TNLZBinReader::CheckHeader looks for.
 */
#include "nlib/core/TNLZBinWriter.h"

#include "nlib/core/NLib5IOConstants.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/util/ScopeExit.h"


#include <zlib.h>

#include <algorithm>

namespace nlib {

namespace {
constexpr qint64 ZWriterOutPiece = 256 * 1024;
}

TNLZBinWriter::TNLZBinWriter(QIODevice* stream) : TNLBinWriter(stream)
{
    // Assigned, not or-ed: any other state bit is cleared.
    MutableSystemHeader().States = 1 << uint8_t(TNLBinIOState::biosCompressed);
}

void TNLZBinWriter::WriteContent(QIODevice* stream, TObject* instance, const TypeInfo& cls)
{
    // The plain content as it would start a memory stream of its own.
    const QByteArray content = BuildContent(instance, cls, 0);

    z_stream z{};
    if (deflateInit(&z, 9) != Z_OK)
        Check(false, u"Compression failed (%d)", {Z_STREAM_ERROR});
    QByteArray out(ZWriterOutPiece, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.constData()));
    size_t left = size_t(content.size());
    int rc = Z_OK;
    StreamScope scope(*this, stream);
    ScopeExit end([&z] { deflateEnd(&z); });
    do {
        // avail_in is 32 bits wide: feed very large contents in slices
        const uInt slice = uInt(std::min<size_t>(left, 1u << 30));
        z.avail_in = slice;
        // Only the slice that takes all that is left ends the stream: 2.5 GiB goes in as 1, 1 and
        // 0.5 GiB, the last with Z_FINISH.
        const int flush = left == slice ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            rc = deflate(&z, flush);
            // Z_BUF_ERROR passes, since deflate returns it harmlessly when a full buffer had left
            // it nothing more to do.
            Check(rc != Z_STREAM_ERROR, u"Compression failed (%d)", {rc});
            WriteBuffer(out.constData(), out.size() - qint64(z.avail_out));
        } while (z.avail_out == 0);
        left -= slice - z.avail_in;
    } while (rc != Z_STREAM_END);
}

NL_REGISTER_CLASS(TNLZBinWriter, "NLib5.IO.ZBin") {}

} // namespace nlib
