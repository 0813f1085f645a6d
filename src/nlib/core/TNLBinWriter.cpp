#include "nlib/core/TNLBinWriter.h"

#include "nlib/core/BinWriterBuffer.h"

#include "nlib/core/NLib5IOConstants.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/PlainForm.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/StreamPayload.h"
#include "nlib/core/TValue.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/util/DateTime.h"
#include "nlib/util/NLib5Utils.h"
#include "nlib/util/ScopeExit.h"

#include <QBuffer>
#include <QIODevice>

#include <algorithm>
#include <bit>
#include <mutex>
#include <unordered_map>

namespace nlib {

static_assert(std::endian::native == std::endian::little, "the binary object format is little-endian");

namespace {
constexpr qint64 WriterCopyPiece = 1 << 20;
constexpr uint32_t MaxCount = (1u << 30) - 1;
/// Room kept in front of the data block for the blocks that precede it in the stream (the
/// application header and the type table), which are complete only after the data.
constexpr qint64 HeadRoom = 64 * 1024;
constexpr qint64 FirstCapacity = 1 << 20;

/// The sizes of the last content built for a class: its whole size as the first size of the
/// next buffer and the size of the blocks before the data as the room kept for them. A program
/// saves the same documents again and again, and a buffer made once at about the right size is
/// neither grown and moved piece by piece (each piece on pages fresh from the system) nor
/// copied whole to put a large type table in front of the data. Kept per class: the small
/// objects written between two saves of a document must not shrink the document's hint.
struct TContentSizes {
    qint64 Content = 0;
    qint64 Head = 0;
};

class TContentSizeHints {
public:
    TContentSizes Get(const TypeInfo* cls)
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_sizes.find(cls);
        return it == m_sizes.end() ? TContentSizes{} : it->second;
    }
    void Set(const TypeInfo* cls, TContentSizes sizes)
    {
        std::lock_guard lock(m_mutex);
        m_sizes[cls] = sizes;
    }

private:
    std::mutex m_mutex;
    std::unordered_map<const TypeInfo*, TContentSizes> m_sizes;
};

TContentSizeHints& ContentSizeHints()
{
    static TContentSizeHints hints;
    return hints;
}

/// The buffer given back for the next large content; see RecycleWriterBuffer.
class TSpareBuffer {
public:
    void Put(QByteArray bytes)
    {
        std::lock_guard lock(m_mutex);
        m_bytes = std::move(bytes);
    }
    /// The kept buffer when it holds at least `minimum` bytes from where its data starts,
    /// else none (the kept one stays).
    QByteArray Take(qint64 minimum)
    {
        std::lock_guard lock(m_mutex);
        if (m_bytes.capacity() < minimum)
            return QByteArray();
        QByteArray bytes = std::move(m_bytes);
        // All of it from its start: what it held goes.
        auto& data = bytes.data_ptr();
        data.setBegin(data.data() - data.freeSpaceAtBegin());
        data.size = 0;
        return bytes;
    }
    static qint64 FreeSpaceAtBegin(const QByteArray& bytes)
    {
        return const_cast<QByteArray&>(bytes).data_ptr().freeSpaceAtBegin();
    }

private:
    std::mutex m_mutex;
    QByteArray m_bytes;
};

TSpareBuffer& SpareBuffer()
{
    static TSpareBuffer spare;
    return spare;
}
} // namespace

void RecycleWriterBuffer(QByteArray bytes)
{
    // Only memory nobody else reads may be written again; a small buffer costs little to make.
    if (!bytes.isDetached() || bytes.capacity() - TSpareBuffer::FreeSpaceAtBegin(bytes) < FirstCapacity)
        return;
    SpareBuffer().Put(std::move(bytes));
}

/// Builds into a memory buffer of its own for the scope's lifetime; the buffer, the open
/// blocks and the mode before are restored when it ends.
class TNLBinWriter::MemoryScope {
public:
    explicit MemoryScope(TNLBinWriter& writer)
        : m_writer(writer), m_buffer(std::move(writer.m_buffer)), m_bytes(writer.m_bytes), m_length(writer.m_length),
          m_capacity(writer.m_capacity), m_positionBase(writer.m_positionBase), m_memory(writer.m_memory),
          m_openBlocks(writer.m_positionStack.size())
    {
        writer.m_buffer = QByteArray();
        writer.m_bytes = nullptr;
        writer.m_length = 0;
        writer.m_capacity = 0;
        writer.m_memory = true;
    }
    ~MemoryScope()
    {
        m_writer.m_buffer = std::move(m_buffer);
        m_writer.m_bytes = m_bytes;
        m_writer.m_length = m_length;
        m_writer.m_capacity = m_capacity;
        m_writer.m_positionBase = m_positionBase;
        m_writer.m_memory = m_memory;
        m_writer.m_positionStack.resize(std::min(m_openBlocks, m_writer.m_positionStack.size()));
    }
    MemoryScope(const MemoryScope&) = delete;
    MemoryScope& operator=(const MemoryScope&) = delete;

private:
    TNLBinWriter& m_writer;
    QByteArray m_buffer;
    char* m_bytes;
    qint64 m_length;
    qint64 m_capacity;
    qint64 m_positionBase;
    bool m_memory;
    size_t m_openBlocks;
};

TNLBinWriter::TNLBinWriter(QIODevice* stream) : TNLWriter(stream), m_systemHeader(TNLBinIOSystemHeader::Create(0)) {}

TNLBinWriter::~TNLBinWriter() = default;

qint64 TNLBinWriter::Position() const
{
    return m_memory ? m_positionBase + m_length : TNLWriter::Position();
}

void TNLBinWriter::WriteSystemHeader(QIODevice* stream)
{
    // Straight to the stream, also from a hook while the content is built in memory.
    const bool memory = m_memory;
    m_memory = false;
    ScopeExit restore([this, memory] { m_memory = memory; });

    StreamScope scope(*this, stream);
    WriteTag(BinTag::SystemHeader);
    WriteLongword(TNLBinIOSystemHeader::Size);
    WriteBuffer(&m_systemHeader, TNLBinIOSystemHeader::Size);
}

void TNLBinWriter::WriteBufferOut(const void* data, qint64 count)
{
    if (count <= 0)
        return;
    if (m_memory) {
        const qint64 capacity = std::max({m_capacity * 2, m_length + count, FirstCapacity});
        m_buffer.resize(capacity);
        m_bytes = m_buffer.data();
        m_capacity = capacity;
        std::memcpy(m_bytes + m_length, data, size_t(count));
        m_length += count;
        return;
    }
    const qint64 written = Stream()->write(static_cast<const char*>(data), count);
    if (written != count)
        if (!(false))
            Check(false, IOConstants::SWriteFailed, {count});
}

void TNLBinWriter::WriteCount(uint32_t v)
{
    if (v < 0x80) {
        WriteByte(static_cast<uint8_t>(v));
        return;
    }
    if (!(v <= MaxCount))
        Check(false, IOConstants::SCountTooLarge, {v});
    const uint8_t bytes[4] = {static_cast<uint8_t>((v >> 24) | 0xC0), static_cast<uint8_t>(v >> 16),
                              static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    WriteBuffer(bytes, 4);
}

void TNLBinWriter::WriteString(QStringView s)
{
    if (!(s.size() <= qsizetype(MaxCount)))
        Check(false, IOConstants::SCountTooLarge, {qint64(s.size())});
    WriteCount(static_cast<uint32_t>(s.size()));
    WriteBuffer(s.utf16(), s.size() * 2);
}

void TNLBinWriter::WriteAnsiString(QByteArrayView s)
{
    if (!(s.size() <= qsizetype(MaxCount)))
        Check(false, IOConstants::SCountTooLarge, {qint64(s.size())});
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
        piece = source->read(std::min(left, WriterCopyPiece));
        if (!(!piece.isEmpty()))
            Check(false, IOConstants::SWriteFailed, {left});
        WriteBuffer(piece.constData(), piece.size());
        left -= piece.size();
    }
    source->seek(0);
}

void TNLBinWriter::BeginBlock()
{
    m_positionStack.push_back(m_memory ? m_length : Stream()->pos());
    WriteLongword(0);
}

void TNLBinWriter::EndBlock()
{
    if (!(!m_positionStack.empty()))
        Check(false, IOConstants::SBlockTooLarge, {0});
    const qint64 start = m_positionStack.back();
    m_positionStack.pop_back();
    const qint64 end = m_memory ? m_length : Stream()->pos();
    const qint64 size = end - start - 4;
    if (!(size >= 0 && size <= qint64(UINT32_MAX)))
        Check(false, IOConstants::SBlockTooLarge, {size});
    if (m_memory) {
        const auto patched = static_cast<uint32_t>(size);
        std::memcpy(m_bytes + start, &patched, 4);
        return;
    }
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

namespace nlib {

namespace {
using K = TTypeKind;
using detail::FloatWidth;
using detail::IntegerWidth;
} // namespace

void TNLBinWriter::Save(TObject* instance, const TypeInfo& cls)
{
    WriteSystemHeader(Stream());
    WriteContent(Stream(), instance, cls);
}

void TNLBinWriter::WriteContent(QIODevice* stream, TObject* instance, const TypeInfo& cls)
{
    HandOver(stream, BuildContent(instance, cls, stream ? stream->pos() : 0));
}

QByteArray TNLBinWriter::BuildContent(TObject* instance, const TypeInfo& cls, qint64 streamPosition)
{
    MemoryScope scope(*this);
    // The object record comes first, behind room for what precedes it, so that the type table
    // is complete; its positions count from the start of the data as those of a record. The
    // room also holds what a memory stream already has before the content, so that the stream
    // takes the content over without moving it.
    const TContentSizes hint = ContentSizeHints().Get(&cls);
    const qint64 streamHead = streamPosition >= 0 && streamPosition <= HeadRoom ? streamPosition : 0;
    const qint64 headRoom = std::max(HeadRoom, hint.Head + hint.Head / 4 + 1024) + streamHead;
    qint64 first = std::max(FirstCapacity, headRoom + hint.Content + hint.Content / 16);
    // A buffer given back that holds a content as large as the last one is used whole: its
    // pages are already there. Its old bytes are overwritten before they are read.
    QByteArray spare = hint.Content > 0 ? SpareBuffer().Take(headRoom + hint.Content) : QByteArray();
    if (!spare.isNull()) {
        first = spare.capacity();
        m_buffer = std::move(spare);
        m_buffer.resize(first);
        m_bytes = m_buffer.data();
    } else {
        // No large pages for it: a document written after each change (an undo state) needs
        // fresh memory each time, and on a machine whose memory the file cache holds the
        // system gathers each large page by moving others first, which cost about as much
        // again as writing the document (150 against 42 ms for 42 MB); small pages are only
        // cleared.
        m_buffer.resize(first);
        m_bytes = m_buffer.data();
    }
    m_capacity = first;
    m_length = headRoom;
    m_positionBase = -headRoom;
    WriteObject(instance, &cls);
    const qint64 dataEnd = m_length;
    const qint64 dataSize = dataEnd - headRoom;
    // The blocks before the data are written behind it, then moved in front of it.
    m_positionBase = streamPosition - dataEnd;
    WriteApplHeader(instance);
    WriteTag(BinTag::TypeDef);
    BeginBlock();
    WriteTypeTable();
    EndBlock();
    WriteTag(BinTag::Data);
    if (!(dataSize <= qint64(UINT32_MAX)))
        Check(false, IOConstants::SBlockTooLarge, {dataSize});
    WriteLongword(static_cast<uint32_t>(dataSize));
    const qint64 headSize = m_length - dataEnd;
    QByteArray content;
    if (headSize <= headRoom) {
        std::memcpy(m_bytes + headRoom - headSize, m_bytes + dataEnd, size_t(headSize));
        m_buffer.truncate(dataEnd);
        m_buffer.remove(0, headRoom - headSize); // moves the start only: no copy
        content = std::move(m_buffer);
    } else {
        content.reserve(headSize + dataSize);
        content.append(m_bytes + dataEnd, headSize);
        content.append(m_bytes + headRoom, dataSize);
    }
    ContentSizeHints().Set(&cls, {content.size(), headSize});
    // A buffer sized after a much larger document gives back what this one does not use.
    if (content.capacity() > 2 * content.size() + FirstCapacity)
        content.squeeze();
    m_buffer = QByteArray();
    m_bytes = nullptr;
    m_length = m_capacity = 0;
    return content;
}

void TNLBinWriter::HandOver(QIODevice* stream, QByteArray bytes)
{
    auto* buffer = qobject_cast<QBuffer*>(stream);
    if (buffer && buffer->isWritable() && buffer->pos() == buffer->size()) {
        // What the buffer holds goes in front (into room the content has there when the
        // system header was written to the same buffer), then the buffer takes it over.
        const qint64 end = buffer->size() + bytes.size();
        bytes.prepend(buffer->buffer());
        buffer->buffer() = std::move(bytes);
        buffer->seek(end);
        return;
    }
    if (bytes.isEmpty())
        return;
    const qint64 written = stream->write(bytes.constData(), bytes.size());
    if (!(written == bytes.size()))
        Check(false, IOConstants::SWriteFailed, {qint64(bytes.size())});
}

void TNLBinWriter::WriteApplHeader(TObject* instance)
{
    // The stored copy counts this save; the object itself receives it when the file is read.
    TNLApplHeader header;
    if (!header.ReadFromObject(instance))
        return;
    header.IncRev();
    header.Stored = Now();
    WriteTag(BinTag::ApplHeader);
    BeginBlock();
    WriteBuffer(&header, sizeof(header));
    EndBlock();
}

void TNLBinWriter::WriteTypeDef(TNLTypeDef* def)
{
    WriteWord(def ? def->ID() : 0);
}

void TNLBinWriter::WriteFieldDef(TNLFieldDef* def)
{
    WriteWord(def ? def->ID() : 0);
}

void TNLBinWriter::WriteStringList(TObject& object)
{
    const auto& list = dynamic_cast<const IStreamStringList&>(object);
    const QStringList strings = list.StreamStrings();
    WriteCount(static_cast<uint32_t>(strings.size()));
    for (const QString& s : strings)
        WriteString(s);
    WriteByte(list.StreamDuplicates());
    WriteBoolean(list.StreamSorted());
    WriteBoolean(list.StreamCaseSensitive());
}

void TNLBinWriter::WriteStrings(TObject& object)
{
    const QStringList strings = dynamic_cast<const IStreamStrings&>(object).StreamStrings();
    WriteCount(static_cast<uint32_t>(strings.size()));
    for (const QString& s : strings)
        WriteString(s);
}

void TNLBinWriter::WriteMemoryStream(TObject& object)
{
    const QByteArray bytes = dynamic_cast<const IStreamMemory&>(object).StreamMemory();
    WriteInt64(bytes.size());
    WriteBuffer(bytes.constData(), bytes.size());
}

void TNLBinWriter::WriteClassRef(const TypeInfo* cls)
{
    if (!cls) {
        WriteString(QString());
        return;
    }
    TypeDefList().GetOrAddTypeDef(*cls);
    WriteString(cls->QualifiedName());
}

TNLTypeDef& TNLBinWriter::WriteValueType(const TypeInfo& type, std::initializer_list<TTypeKind> kinds, const char16_t* what)
{
    TNLTypeDef* def = TypeDefList().GetOrAddTypeDef(type);
    const TypeInfo* bound = def->RttiType();
    bool ok = false;
    for (TTypeKind k : kinds)
        ok = ok || (bound && bound->Kind() == k);
    if (!(ok))
        Check(false, IOConstants::SInvalidType, {what, def->QualifiedName()});
    WriteTypeDef(def);
    return *def;
}

void TNLBinWriter::WriteRecordContent(const TypeInfo& type, const void* storage)
{
    TNLTypeDef& def = WriteValueType(type, {K::tkRecord, K::tkMRecord}, u"Value.Record");
    WriteFields(def, const_cast<void*>(storage), true);
}

void TNLBinWriter::WriteValue(const TValue& value)
{
    using namespace IOConstants;
    const K kind = value.Kind();
    WriteByte(static_cast<uint8_t>(kind));
    const TypeInfo* type = value.Type();
    const auto* raw = static_cast<const unsigned char*>(value.GetReferenceToRawData());
    switch (kind) {
    case K::tkInteger: {
        const auto ord = static_cast<uint8_t>(type->OrdType());
        WriteByte(ord);
        WriteBuffer(raw, IntegerWidth[ord]);
        break;
    }
    case K::tkChar:
        WriteBuffer(raw, 1);
        break;
    case K::tkEnumeration:
    case K::tkSet: {
        const bool isEnum = kind == K::tkEnumeration;
        WriteValueType(*type, {kind}, isEnum ? u"Value.Enum" : u"Value.Set");
        if (!(type->Size() <= 8))
            Check(false, SInvalidValueSize, {qint64(type->Size()), type->QualifiedName()});
        WriteByte(static_cast<uint8_t>(type->Size()));
        WriteBuffer(raw, type->Size());
        break;
    }
    case K::tkFloat: {
        const auto ft = static_cast<uint8_t>(type->FloatType());
        WriteByte(ft);
        WriteBuffer(raw, FloatWidth[ft]);
        if (type->FloatType() == TFloatType::ftExtended)
            WriteWord(0); // the 10-byte form: the double, then two zero bytes
        break;
    }
    case K::tkString: {
        QByteArray bytes = *static_cast<const QByteArray*>(value.GetReferenceToRawData());
        bytes.truncate(255);
        WriteAnsiString(bytes);
        break;
    }
    case K::tkClass:
        WriteObject(value.AsObject());
        break;
    case K::tkWChar:
        WriteBuffer(raw, 2);
        break;
    case K::tkLString:
        WriteAnsiString(*static_cast<const QByteArray*>(value.GetReferenceToRawData()));
        break;
    case K::tkWString:
    case K::tkUString:
        WriteString(value.AsString());
        break;
    case K::tkArray: {
        WriteValueType(*type, {K::tkArray}, u"Value.Array");
        auto* storage = const_cast<void*>(value.GetReferenceToRawData());
        if (type->IsManaged()) {
            const TypeInfo& element = *type->ElementType();
            WriteCount(type->ElementCount());
            for (uint32_t i = 0; i < type->ElementCount(); ++i)
                WriteValue(TValue::Make(element, type->Ops().Element(storage, i)));
        } else {
            WriteCount(type->Size());
            WriteBuffer(storage, type->Size());
        }
        break;
    }
    case K::tkRecord:
    case K::tkMRecord: {
        WriteRecordContent(*type, value.GetReferenceToRawData());
        break;
    }
    case K::tkInt64:
        WriteBuffer(raw, 8);
        break;
    case K::tkDynArray: {
        WriteValueType(*type, {K::tkDynArray}, u"Value.DynArray");
        auto* storage = const_cast<void*>(value.GetReferenceToRawData());
        const size_t n = type->ArrayLength(storage);
        if (!(n < (1u << 30)))
            Check(false, SCountTooLarge, {qint64(n)});
        WriteCount(static_cast<uint32_t>(n));
        const TypeInfo& element = *type->ElementType();
        for (size_t i = 0; i < n; ++i)
            WriteValue(TValue::Make(element, type->ArrayElement(storage, i)));
        break;
    }
    case K::tkClassRef:
        WriteClassRef(value.AsClass());
        break;
    case K::tkPointer:
        WriteBuffer(raw, 8);
        break;
    default:
        if (!(false))
            Check(false, SInvalidValueKindOrd, {unsigned(kind)});
    }
}

void TNLBinWriter::WriteValueOf(const TypeInfo& type, const void* storage)
{
    if (WriteInPlace(type, storage))
        return;
    WriteValue(TValue::Make(type, storage).Canonical());
}

bool TNLBinWriter::WriteInPlace(const TypeInfo& type, const void* storage)
{
    // The bytes WriteValue gives for a value of the field's type, from the storage itself.
    using detail::TPlainForm;
    const auto* raw = static_cast<const unsigned char*>(storage);
    const auto element = [this](const TypeInfo& t, const unsigned char* at) {
        switch (detail::PlainElementFormOf(t)) {
        case TPlainForm::Integer: {
            const auto ord = static_cast<uint8_t>(t.OrdType());
            const uint8_t head[2] = {uint8_t(K::tkInteger), ord};
            WriteBuffer(head, 2);
            WriteBuffer(at, IntegerWidth[ord]);
            break;
        }
        case TPlainForm::Int64:
            WriteByte(uint8_t(K::tkInt64));
            WriteBuffer(at, 8);
            break;
        default: {
            const auto ft = static_cast<uint8_t>(t.FloatType());
            const uint8_t head[2] = {uint8_t(K::tkFloat), ft};
            WriteBuffer(head, 2);
            WriteBuffer(at, t.FloatType() == TFloatType::ftSingle ? 4 : 8);
            break;
        }
        }
    };
    switch (detail::PlainFormOf(type)) {
    case TPlainForm::Integer:
    case TPlainForm::Int64:
    case TPlainForm::Float:
        element(type, raw);
        return true;
    case TPlainForm::UString:
        WriteByte(uint8_t(K::tkUString));
        WriteString(*static_cast<const QString*>(storage));
        return true;
    case TPlainForm::Boolean:
    case TPlainForm::Enumeration:
    case TPlainForm::Set: {
        const K kind = type.Kind();
        WriteByte(uint8_t(kind));
        // The definition bound to the type itself is of its kind: no check to repeat for
        // each of the millions of flags and states a document holds.
        TNLTypeDef* def = TypeDefList().GetOrAddTypeDef(type);
        if (def->RttiType() == &type)
            WriteTypeDef(def);
        else
            WriteValueType(type, {kind}, kind == K::tkEnumeration ? u"Value.Enum" : u"Value.Set");
        WriteByte(static_cast<uint8_t>(type.Size()));
        WriteBuffer(raw, type.Size());
        return true;
    }
    case TPlainForm::DynArray: {
        WriteByte(uint8_t(K::tkDynArray));
        WriteValueType(type, {K::tkDynArray}, u"Value.DynArray");
        auto* array = const_cast<void*>(storage);
        const size_t n = type.ArrayLength(array);
        if (!(n < (1u << 30)))
            Check(false, IOConstants::SCountTooLarge, {qint64(n)});
        WriteCount(static_cast<uint32_t>(n));
        const TypeInfo& elementType = *type.ElementType();
        const auto at = type.Ops().Element;
        for (size_t i = 0; i < n; ++i)
            element(elementType, static_cast<const unsigned char*>(at(array, i)));
        return true;
    }
    default:
        break;
    }
    // A record from its storage and an object from its slot, without a value that copies
    // the record or holds the object first.
    switch (type.Kind()) {
    case K::tkRecord:
    case K::tkMRecord:
        WriteByte(static_cast<uint8_t>(type.Kind()));
        WriteRecordContent(type, storage);
        return true;
    case K::tkClass:
        WriteByte(static_cast<uint8_t>(K::tkClass));
        WriteObject(type.Ops().LoadObject(storage));
        return true;
    default:
        return false;
    }
}

NL_REGISTER_CLASS(TNLBinWriter, "NLib5.IO.Bin") {}

} // namespace nlib
