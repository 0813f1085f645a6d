#include "nlib/core/TNLBinWriter.h"

#include "nlib/core/NLib5IOConstants.h"
#include "nlib/core/TNLTypeDefList.h"

#include <QIODevice>

#include <algorithm>
#include <bit>

namespace nlib {

static_assert(std::endian::native == std::endian::little, "the binary object format is little-endian");

namespace {
constexpr qint64 CopyPiece = 1 << 20;
constexpr uint32_t MaxCount = (1u << 30) - 1;
} // namespace

TNLBinWriter::TNLBinWriter(QIODevice* stream) : TNLWriter(stream), m_systemHeader(TNLBinIOSystemHeader::Create(0)) {}

TNLBinWriter::~TNLBinWriter() = default;

void TNLBinWriter::WriteSystemHeader(QIODevice* stream)
{
    StreamScope scope(*this, stream);
    WriteTag(BinTag::SystemHeader);
    WriteLongword(TNLBinIOSystemHeader::Size);
    WriteBuffer(&m_systemHeader, TNLBinIOSystemHeader::Size);
}

void TNLBinWriter::WriteBuffer(const void* data, qint64 count)
{
    if (count <= 0)
        return;
    const qint64 written = Stream()->write(static_cast<const char*>(data), count);
    if (written != count)
        Check(false, IOConstants::SWriteFailed, {count});
}

void TNLBinWriter::WriteCount(uint32_t v)
{
    if (v < 0x80) {
        WriteByte(static_cast<uint8_t>(v));
        return;
    }
    Check(v <= MaxCount, IOConstants::SCountTooLarge, {v});
    const uint8_t bytes[4] = {static_cast<uint8_t>((v >> 24) | 0xC0), static_cast<uint8_t>(v >> 16),
                              static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    WriteBuffer(bytes, 4);
}

void TNLBinWriter::WriteString(QStringView s)
{
    Check(s.size() <= qsizetype(MaxCount), IOConstants::SCountTooLarge, {qint64(s.size())});
    WriteCount(static_cast<uint32_t>(s.size()));
    WriteBuffer(s.utf16(), s.size() * 2);
}

void TNLBinWriter::WriteAnsiString(QByteArrayView s)
{
    Check(s.size() <= qsizetype(MaxCount), IOConstants::SCountTooLarge, {qint64(s.size())});
    WriteCount(static_cast<uint32_t>(s.size()));
    WriteBuffer(s.data(), s.size());
}

void TNLBinWriter::WriteStream(QIODevice* source)
{
    if (!source) {
        WriteInt64(0);
        return;
    }
    const qint64 size = source->size();
    WriteInt64(size);
    source->seek(0);
    QByteArray piece;
    for (qint64 left = size; left > 0;) {
        piece = source->read(std::min(left, CopyPiece));
        Check(!piece.isEmpty(), IOConstants::SWriteFailed, {left});
        WriteBuffer(piece.constData(), piece.size());
        left -= piece.size();
    }
    source->seek(0);
}

void TNLBinWriter::BeginBlock()
{
    m_positionStack.push_back(Stream()->pos());
    WriteLongword(0);
}

void TNLBinWriter::EndBlock()
{
    Check(!m_positionStack.empty(), IOConstants::SBlockTooLarge, {0});
    const qint64 start = m_positionStack.back();
    m_positionStack.pop_back();
    const qint64 end = Stream()->pos();
    const qint64 size = end - start - 4;
    Check(size >= 0 && size <= qint64(UINT32_MAX), IOConstants::SBlockTooLarge, {size});
    Stream()->seek(start);
    WriteLongword(static_cast<uint32_t>(size));
    Stream()->seek(end);
}

} // namespace nlib

namespace nlib {

void TNLBinWriter::WriteTypeTable()
{
    const TNLTypeDefList& list = TypeDefList();
    WriteCount(static_cast<uint32_t>(list.GetCount()));
    for (int i = 0; i < list.GetCount(); ++i) {
        const TNLTypeDef* def = list.GetTypeDef(i);
        WriteString(def->QualifiedName());
        WriteCount(static_cast<uint32_t>(def->GetFieldCount()));
        for (int f = 0; f < def->GetFieldCount(); ++f)
            WriteString(def->GetFieldDef(f)->Name());
    }
}

} // namespace nlib
