#include "nlib/core/TNLBinReader.h"

#include "nlib/core/NLib5IOConstants.h"
#include "nlib/core/TNLTypeDefList.h"

#include <QBuffer>
#include <QFileDevice>
#include <QIODevice>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {
constexpr qint64 CopyPiece = 1 << 20;
} // namespace

TNLBinReader::TNLBinReader(QIODevice* stream, uint16_t maxVer) : TNLReader(stream, maxVer) {}

TNLBinReader::~TNLBinReader() = default;

bool TNLBinReader::CheckHeader(QIODevice* stream)
{
    return CheckHeaderWithOption(stream, 0);
}

bool TNLBinReader::CheckHeaderWithOption(QIODevice* stream, uint8_t option)
{
    if (!stream || !stream->isReadable())
        return false;
    constexpr qint64 Len = 6 + TNLBinIOSystemHeader::Size;
    const QByteArray head = stream->peek(Len);
    if (head.size() != Len)
        return false;
    uint16_t tag;
    uint32_t size;
    TNLBinIOSystemHeader header;
    std::memcpy(&tag, head.constData(), 2);
    std::memcpy(&size, head.constData() + 2, 4);
    std::memcpy(&header, head.constData() + 6, TNLBinIOSystemHeader::Size);
    return tag == BinTag::SystemHeader && size == TNLBinIOSystemHeader::Size && header.IdentIsValid()
        && header.SysVer[0] == TNLBinIOSystemHeader::MajorVersion && header.States == option;
}

void TNLBinReader::ReadSystemHeader(QIODevice* stream)
{
    using namespace IOConstants;
    StreamScope scope(*this, stream);
    const uint16_t tag = ReadTag();
    Check(tag == BinTag::SystemHeader, SInvalidTagID, {unsigned(tag), u"SystemHeader"});
    BeginBlock();
    Check(m_sizeStack.back().Size == TNLBinIOSystemHeader::Size, SInvalidDataformat, {u"Systemheader.Size"});
    ReadBuffer(&m_systemHeader, TNLBinIOSystemHeader::Size);
    Check(m_systemHeader.IdentIsValid(), SInvalidDataformat, {u"Systemheader.Ident"});
    Check(m_systemHeader.SysVer[0] == TNLBinIOSystemHeader::MajorVersion, SInvalidDataformat,
          {u"Systemheader.Version.Maior<>5"});
    EndBlock();
}

qint64 TNLBinReader::BytesLeft() const
{
    QIODevice* s = Stream();
    const qint64 pos = s->pos();
    qint64 end = s->size();
    if (!m_sizeStack.empty())
        end = std::min(end, m_sizeStack.back().Position + qint64(m_sizeStack.back().Size));
    return std::max<qint64>(0, end - pos);
}

void TNLBinReader::ReadBuffer(void* data, qint64 count)
{
    if (count <= 0)
        return;
    const qint64 left = BytesLeft();
    Check(count <= left, IOConstants::SReadBeyondEnd, {count, left});
    const qint64 got = Stream()->read(static_cast<char*>(data), count);
    Check(got == count, IOConstants::SReadBeyondEnd, {count, std::max<qint64>(got, 0)});
}

uint32_t TNLBinReader::ReadCount(qint64 minBytesPerItem)
{
    uint8_t first = ReadByte();
    uint32_t v = first;
    if (first & 0x80) {
        uint8_t rest[3];
        ReadBuffer(rest, 3);
        v = (uint32_t(first & 0x3F) << 24) | (uint32_t(rest[0]) << 16) | (uint32_t(rest[1]) << 8) | rest[2];
    }
    if (minBytesPerItem > 0) {
        const qint64 left = BytesLeft();
        Check(qint64(v) <= left / minBytesPerItem, IOConstants::SInvalidCount, {v, left});
    }
    return v;
}

QString TNLBinReader::ReadString()
{
    const uint32_t n = ReadCount(2);
    QString s(qsizetype(n), Qt::Uninitialized);
    ReadBuffer(s.data(), qint64(n) * 2);
    return s;
}

QByteArray TNLBinReader::ReadAnsiString()
{
    const uint32_t n = ReadCount(1);
    QByteArray s(qsizetype(n), Qt::Uninitialized);
    ReadBuffer(s.data(), n);
    return s;
}

void TNLBinReader::ReadStream(QIODevice* target)
{
    const int64_t size = ReadInt64();
    const qint64 left = BytesLeft();
    Check(size >= 0 && size <= left, IOConstants::SInvalidCount, {size, left});
    if (!target) {
        Stream()->seek(Stream()->pos() + size);
        return;
    }
    if (auto* buffer = qobject_cast<QBuffer*>(target)) {
        buffer->buffer().clear();
        buffer->seek(0);
    } else if (auto* file = qobject_cast<QFileDevice*>(target)) {
        file->resize(0);
    }
    target->seek(0);
    QByteArray piece;
    for (qint64 rest = size; rest > 0;) {
        const qint64 n = std::min(rest, CopyPiece);
        piece.resize(n);
        ReadBuffer(piece.data(), n);
        target->write(piece.constData(), n);
        rest -= n;
    }
    target->seek(0);
}

void TNLBinReader::BeginBlock()
{
    const uint32_t size = ReadLongword();
    const qint64 pos = Stream()->pos();
    Check(qint64(size) <= BytesLeft(), IOConstants::SSizecheckError, {pos, size});
    m_sizeStack.push_back({size, pos});
}

void TNLBinReader::EndBlock()
{
    Check(!m_sizeStack.empty(), IOConstants::SSizecheckError, {Position(), 0});
    const TNLSizeRec rec = m_sizeStack.back();
    m_sizeStack.pop_back();
    Check(Stream()->pos() == rec.Position + qint64(rec.Size), IOConstants::SSizecheckError, {rec.Position, rec.Size});
}

} // namespace nlib

namespace nlib {

void TNLBinReader::LoadOnlyTypeDef()
{
    using namespace IOConstants;
    ReadSystemHeader(Stream());
    uint16_t tag = ReadApplHeaderBlock(ReadTag());
    Check(tag == BinTag::TypeDef, SInvalidTagID, {unsigned(tag), u"TapeDef"});
    BeginBlock();
    ReadTypeTable();
    EndBlock();
    ReadReservedBlock(ReadTag());
}

uint16_t TNLBinReader::ReadApplHeaderBlock(uint16_t tag)
{
    using namespace IOConstants;
    m_applHeader.Clear();
    if (tag != BinTag::ApplHeader)
        return tag;
    BeginBlock();
    Check(m_sizeStack.back().Size == sizeof(TNLApplHeader), SInvalidDataformat, {u"Applicationheader.Size"});
    ReadBuffer(&m_applHeader, sizeof(TNLApplHeader));
    const TVersion version = m_applHeader.Version;
    SetMinorVersion(version[TVersionTyp::vtMinor]);
    if (MinorVersion() > MaxVer())
        throw Exception(QString::fromUtf8("Datei wurde mit einer neueren Programmversion erstellt.\r\n"
                                          "Bitte führen Sie ein Programm-Update auf die Version \r\n")
                        + QString::number(version[TVersionTyp::vtMajor]) + u'.'
                        + QString::number(version[TVersionTyp::vtMinor]) + u".x.x durch."_s);
    EndBlock();
    return ReadTag();
}

void TNLBinReader::ReadTypeTable()
{
    using namespace IOConstants;
    TNLTypeDefList& list = TypeDefList();
    list.Clear();
    // Each type takes at least its name's count and its field count.
    const uint32_t typeCount = ReadCount(2);
    Check(typeCount <= uint32_t(TNLTypeDefList::MaxCount), SInvalidCount, {typeCount, BytesLeft()});
    for (uint32_t i = 0; i < typeCount; ++i) {
        TNLTypeDef* def = list.Add(ReadString());
        const uint32_t fieldCount = ReadCount(1);
        Check(fieldCount <= uint32_t(TNLTypeDefList::MaxCount), SInvalidCount, {fieldCount, BytesLeft()});
        for (uint32_t f = 0; f < fieldCount; ++f)
            def->AddField(ReadString());
    }
}

uint16_t TNLBinReader::ReadReservedBlock(uint16_t tag)
{
    if (tag != BinTag::Reserved)
        return tag;
    // Opened and closed at once: only an empty block passes the size check.
    BeginBlock();
    EndBlock();
    return ReadTag();
}

} // namespace nlib
