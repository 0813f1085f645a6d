// The hand-over message a second start sends over the local socket: read whole and in chunks
// whose size the first byte gives; both readings must deliver the same entries and end alike,
// within the caps and with one front request at most.

#include "nlib/app/TNLPipeMessageReader.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace nlib;

namespace {

struct Reading {
    QStringList events;
    TNLPipeMessageReader::TStatus status;
};

Reading Read(QByteArrayView bytes, qsizetype chunk)
{
    Reading r;
    TNLPipeMessageReader reader;
    reader.OnParameter = [&](const QString& p) { r.events.append(QStringLiteral("p:") + p); };
    reader.OnFront = [&] { r.events.append(QStringLiteral("front")); };
    for (qsizetype pos = 0; pos < bytes.size() && reader.Status() == TNLPipeMessageReader::TStatus::Reading; pos += chunk)
        reader.Feed(bytes.sliced(pos, std::min(chunk, bytes.size() - pos)));
    r.status = reader.Close();
    // At most the caps, and at most one front request per message.
    if (reader.ParameterCount() > TNLPipeMessageReader::kMaxParameters || r.events.count(QStringLiteral("front")) > 1)
        std::abort();
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const Reading whole = Read(bytes, bytes.size() + 1);
    const Reading chunked = Read(bytes, qsizetype(data[0] % 16) + 1);
    if (whole.events != chunked.events || whole.status != chunked.status)
        std::abort();
    return 0;
}
