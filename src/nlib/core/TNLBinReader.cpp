/*
 * Reads objects and values from the tagged binary format. Load takes the system header, then
 * ReadContent walks the optional application header, the type table, an optional reserved block
 * and the data; the table has to come before the data because values name their types by ID into
 * it. Open blocks sit on a stack whose innermost entry limits what BytesLeft reports, and
 * ReadBuffer checks against that. Memory streams are read through a view with a position of its
 * own. ReadValue is the general path for a value; ReadValueInPlace is a shortcut that returns
 * false, with the position unmoved, when the general path has to take over.
 */
#include "nlib/core/TNLBinReader.h"

#include "nlib/core/NLib5IOConstants.h"
#include "nlib/core/PlainForm.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/StreamPayload.h"
#include "nlib/core/TValue.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/util/NLib5Utils.h"
#include "nlib/util/ScopeExit.h"

#include <QBuffer>
#include <QFileDevice>
#include <QIODevice>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {
// Largest piece ReadStream copies at once, so a stream of 2.5 MiB goes over in three pieces and
// never needs a buffer of its full size.
constexpr qint64 ReaderCopyPiece = 1 << 20;
} // namespace

/// Points the reader at a stream for the scope's lifetime and, for a memory stream, reads its
/// bytes in place. The stream left receives the position reached, the one before gets its
/// view back, so that the stream is where plain reading would have left it.
class TNLBinReader::ViewScope {
public:
    ViewScope(TNLBinReader& reader, QIODevice* stream)
        : m_reader(reader), m_stream(reader.Stream()), m_device(reader.m_viewDevice), m_data(reader.m_data),
          m_size(reader.m_size)
    {
        // Release has to run before the stream is switched: it hands the view's position to the
        // device viewed so far, and the destructor later picks it up from there.
        reader.Release();
        reader.SetStream(stream);
        auto* buffer = qobject_cast<QBuffer*>(stream);
        if (buffer && buffer->isReadable()) {
            const QByteArray& bytes = buffer->data();
            reader.m_viewDevice = buffer;
            // A raw pointer into the buffer's own byte array: that array must not be modified or
            // resized while the scope lives.
            reader.m_data = bytes.constData();
            reader.m_size = bytes.size();
            reader.m_pos = buffer->pos();
            reader.UpdateEnd();
        }
    }
    // Undoes the constructor in the same order: the position goes to the inner stream, then the
    // outer stream and its view return. The outer position is taken from the device rather than
    // from a saved number, so when both scopes are on the same buffer the outer one continues
    // behind what the inner one read.
    ~ViewScope()
    {
        m_reader.Release();
        m_reader.SetStream(m_stream);
        if (m_device) {
            m_reader.m_viewDevice = m_device;
            m_reader.m_data = m_data;
            m_reader.m_size = m_size;
            m_reader.m_pos = m_device->pos();
            m_reader.UpdateEnd();
        }
    }
    ViewScope(const ViewScope&) = delete;
    ViewScope& operator=(const ViewScope&) = delete;

private:
    TNLBinReader& m_reader;
    QIODevice* m_stream;
    // Null when no view was active before; the stream is then restored without a view and reads go
    // to the device.
    QIODevice* m_device;
    const char* m_data;
    qint64 m_size;
};

TNLBinReader::TNLBinReader(QIODevice* stream, uint16_t maxVer) : TNLReader(stream, maxVer) {}

// While a view is active the device's own position lags behind m_pos, so it is brought up to date
// before the view is dropped. With m_data null, the other methods fall back to the device.
void TNLBinReader::Release()
{
    if (m_viewDevice)
        m_viewDevice->seek(m_pos);
    m_viewDevice = nullptr;
    m_data = nullptr;
    m_size = 0;
    m_pos = 0;
    m_end = 0;
}

// Caches the end of the readable range, the nearer of the view's end and the innermost block's
// end. A block whose content starts at 25 with size 100 gives 125 in a view of 500 bytes, but 90
// in one of 90. Must follow each change of the view or of the size stack.
void TNLBinReader::UpdateEnd()
{
    m_end = m_size;
    if (!m_sizeStack.empty())
        m_end = std::min(m_end, m_sizeStack.back().Position + qint64(m_sizeStack.back().Size));
}

qint64 TNLBinReader::Position() const
{
    return m_data ? m_pos : TNLReader::Position();
}

void TNLBinReader::Seek(qint64 position)
{
    // The clamp is to the view, not to the open block, so the position can land behind the block's
    // end; BytesLeft then reports 0 instead of a negative number.
    if (m_data)
        m_pos = std::clamp<qint64>(position, 0, m_size);
    else
        Stream()->seek(position);
}

TNLBinReader::~TNLBinReader() = default;

bool TNLBinReader::CheckHeader(QIODevice* stream)
{
    return CheckHeaderWithOption(stream, 0);
}

// Peeks, so the position stays where it was and loading can start from the same place. Anything
// unfit, a stream that is too short included, gives false and not an error.
bool TNLBinReader::CheckHeaderWithOption(QIODevice* stream, uint8_t option)
{
    if (!stream || !stream->isReadable())
        return false;
    // The 2-byte tag, the 4-byte size and the 13 bytes of content: 19 bytes.
    constexpr qint64 Len = 6 + TNLBinIOSystemHeader::Size;
    const QByteArray head = stream->peek(Len);
    if (head.size() != Len)
        return false;
    uint16_t tag;
    uint32_t size;
    TNLBinIOSystemHeader header;
    // Copied out instead of cast, as the size and the header lie at offsets 2 and 6 of a byte
    // array with no alignment to rely on.
    std::memcpy(&tag, head.constData(), 2);
    std::memcpy(&size, head.constData() + 2, 4);
    std::memcpy(&header, head.constData() + 6, TNLBinIOSystemHeader::Size);
    return tag == BinTag::SystemHeader && size == TNLBinIOSystemHeader::Size && header.IdentIsValid()
        && header.SysVer[0] == TNLBinIOSystemHeader::MajorVersion && header.States == option;
}

// Works in a view scope of its own, which leaves the stream 19 bytes further, directly behind the
// header block. The option byte is stored in m_systemHeader but not compared here.
void TNLBinReader::ReadSystemHeader(QIODevice* stream)
{
    using namespace IOConstants;
    ViewScope scope(*this, stream);
    const uint16_t tag = ReadTag();
    if (!(tag == BinTag::SystemHeader))
        Check(false, SInvalidTagID, {unsigned(tag), u"SystemHeader"});
    BeginBlock();
    // The size must match exactly before the content is copied over the struct, so the copy
    // neither overruns it nor leaves part of the block unread.
    if (!(m_sizeStack.back().Size == TNLBinIOSystemHeader::Size))
        Check(false, SInvalidDataformat, {u"Systemheader.Size"});
    ReadBuffer(&m_systemHeader, TNLBinIOSystemHeader::Size);
    if (!(m_systemHeader.IdentIsValid()))
        Check(false, SInvalidDataformat, {u"Systemheader.Ident"});
    Check(m_systemHeader.SysVer[0] == TNLBinIOSystemHeader::MajorVersion, SInvalidDataformat,
          {u"Systemheader.Version.Maior<>5"});
    EndBlock();
}

// Bytes up to the nearer of stream end and innermost block end. With a view the cached m_end
// answers; without one, both limits are worked out anew on each call.
qint64 TNLBinReader::BytesLeft() const
{
    if (m_data)
        return std::max<qint64>(0, m_end - m_pos);
    QIODevice* s = Stream();
    const qint64 pos = s->pos();
    qint64 end = s->size();
    if (!m_sizeStack.empty())
        end = std::min(end, m_sizeStack.back().Position + qint64(m_sizeStack.back().Size));
    return std::max<qint64>(0, end - pos);
}

// A count of zero or less does nothing. The limit is the open block and not just the stream, so a
// damaged length cannot pull in bytes of the next block.
void TNLBinReader::ReadBuffer(void* data, qint64 count)
{
    if (count <= 0)
        return;
    const qint64 left = BytesLeft();
    // Check's arguments are built inside the branch, so a successful read costs just the
    // comparison.
    if (!(count <= left))
        Check(false, IOConstants::SReadBeyondEnd, {count, left});
    if (m_data) {
        std::memcpy(data, m_data + m_pos, size_t(count));
        m_pos += count;
        return;
    }
    const qint64 got = Stream()->read(static_cast<char*>(data), count);
    // A device can deliver less than its size promised. An error result of -1 is reported as 0
    // bytes.
    if (!(got == count))
        Check(false, IOConstants::SReadBeyondEnd, {count, std::max<qint64>(got, 0)});
}

// Counts below 128 are a single byte. With the top bit set, the low 6 bits and three more bytes
// form a big-endian number: 80 00 01 00 gives 256, and the largest possible is 0x3FFFFFFF.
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
        // Rejects a count the remaining bytes cannot hold, before the caller allocates for it.
        // With 15 bytes left and 2 per item at most 7 pass. Dividing the bytes avoids a
        // multiplication that could overflow. A minimum of 0 turns the test off.
        if (!(qint64(v) <= left / minBytesPerItem))
            Check(false, IOConstants::SInvalidCount, {v, left});
    }
    return v;
}

QString TNLBinReader::ReadString()
{
    // At two bytes per character, the count check keeps the allocation below within the size of
    // what is left.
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

// The content follows a signed 64-bit length, which is checked for both a negative value and one
// beyond the block. Without a target the content is skipped, so the reader ends at the same
// position either way. A target is left at position 0, ready to be read.
void TNLBinReader::ReadStream(QIODevice* target)
{
    const int64_t size = ReadInt64();
    const qint64 left = BytesLeft();
    if (!(size >= 0 && size <= left))
        Check(false, IOConstants::SInvalidCount, {size, left});
    if (!target) {
        Seek(Position() + size);
        return;
    }
    // Emptied first, or the tail of a longer old content would remain behind the new one.
    if (auto* buffer = qobject_cast<QBuffer*>(target)) {
        buffer->buffer().clear();
        buffer->seek(0);
    } else if (auto* file = qobject_cast<QFileDevice*>(target)) {
        file->resize(0);
    }
    target->seek(0);
    QByteArray piece;
    for (qint64 rest = size; rest > 0;) {
        const qint64 n = std::min(rest, ReaderCopyPiece);
        piece.resize(n);
        ReadBuffer(piece.data(), n);
        target->write(piece.constData(), n);
        rest -= n;
    }
    target->seek(0);
}

// The position is taken after the size field, since the size counts content alone. BytesLeft still
// reflects the enclosing block here, so an inner block cannot reach beyond its parent.
void TNLBinReader::BeginBlock()
{
    const uint32_t size = ReadLongword();
    const qint64 pos = Position();
    if (!(qint64(size) <= BytesLeft()))
        Check(false, IOConstants::SSizecheckError, {pos, size});
    m_sizeStack.push_back({size, pos});
    UpdateEnd();
}

// The content must have been consumed exactly: a block at position 25 with size 13 has to end at
// 38, and both 37 and 39 fail. The entry is popped before the comparison, which puts the limit of
// the enclosing block back in force.
void TNLBinReader::EndBlock()
{
    if (!(!m_sizeStack.empty()))
        Check(false, IOConstants::SSizecheckError, {Position(), 0});
    const TNLSizeRec rec = m_sizeStack.back();
    m_sizeStack.pop_back();
    UpdateEnd();
    if (!(Position() == rec.Position + qint64(rec.Size)))
        Check(false, IOConstants::SSizecheckError, {rec.Position, rec.Size});
}

} // namespace nlib

namespace nlib {

// Fills the type list and stops before the data. Unlike ReadContent, it does not call
// ResetRttiTypes on the list.
void TNLBinReader::LoadOnlyTypeDef()
{
    using namespace IOConstants;
    ReadSystemHeader(Stream());
    ViewScope scope(*this, Stream());
    uint16_t tag = ReadApplHeaderBlock(ReadTag());
    if (!(tag == BinTag::TypeDef))
        Check(false, SInvalidTagID, {unsigned(tag), u"TapeDef"});
    BeginBlock();
    ReadTypeTable();
    EndBlock();
    // The returned tag is dropped, so the stream is left behind the next block's tag, on its size
    // field.
    ReadReservedBlock(ReadTag());
}

// The block is optional, so this takes a tag already read and returns the one to go on with: the
// same tag if it belongs to another block, otherwise the one behind this block. The header is
// cleared first, so without a block no values of an earlier file survive.
uint16_t TNLBinReader::ReadApplHeaderBlock(uint16_t tag)
{
    using namespace IOConstants;
    m_applHeader.Clear();
    if (tag != BinTag::ApplHeader)
        return tag;
    BeginBlock();
    if (!(m_sizeStack.back().Size == sizeof(TNLApplHeader)))
        Check(false, SInvalidDataformat, {u"Applicationheader.Size"});
    ReadBuffer(&m_applHeader, sizeof(TNLApplHeader));
    const TVersion version = m_applHeader.Version;
    SetMinorVersion(version[TVersionTyp::vtMinor]);
    // The minor version alone decides: with a MaxVer of 7 a file of minor version 7 loads and one
    // of 8 is refused. The major part appears just in the message.
    if (MinorVersion() > MaxVer())
        throw Exception(QString::fromUtf8("Datei wurde mit einer neueren Programmversion erstellt.\r\n"
                                          "Bitte führen Sie ein Programm-Update auf die Version \r\n")
                        + QString::number(version[TVersionTyp::vtMajor]) + u'.'
                        + QString::number(version[TVersionTyp::vtMinor]) + u".x.x durch."_s);
    EndBlock();
    return ReadTag();
}

// Replaces the whole list, and ResetBindings goes with it. The order of adding matters, because
// the stream later refers to types and fields by their ID.
void TNLBinReader::ReadTypeTable()
{
    using namespace IOConstants;
    TNLTypeDefList& list = TypeDefList();
    list.Clear();
    ResetBindings();
    // Each type takes at least its name's count and its field count.
    const uint32_t typeCount = ReadCount(2);
    if (!(typeCount <= uint32_t(TNLTypeDefList::MaxCount)))
        Check(false, SInvalidCount, {typeCount, BytesLeft()});
    for (uint32_t i = 0; i < typeCount; ++i) {
        TNLTypeDef* def = list.Add(ReadString());
        const uint32_t fieldCount = ReadCount(1);
        if (!(fieldCount <= uint32_t(TNLTypeDefList::MaxCount)))
            Check(false, SInvalidCount, {fieldCount, BytesLeft()});
        for (uint32_t f = 0; f < fieldCount; ++f)
            def->AddField(ReadString());
        // ReadFieldDef checks field IDs against this number, so a type stored with three field
        // names accepts the IDs 1 to 3.
        def->SetStoredFieldCount(int(fieldCount));
    }
}

// Passes the tag through like ReadApplHeaderBlock, so a stream without this block costs nothing.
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

namespace nlib {

namespace {
using K = TTypeKind;
using detail::FloatWidth;
using detail::IntegerWidth;

/// The fewest bytes a stored value takes that can be read into storage of `type`: a count of
/// such elements is checked against this before anything is sized for them. A value of any
/// kind takes at least its kind byte and one more (a char, a string's count); records, arrays,
/// sets and enumerations only take a value of their own stored type (kind byte and type ID),
/// an object at least its type ID (none), a number at least an integer's kind, size and byte.
qint64 MinStoredValueSize(const TypeInfo& type)
{
    switch (type.Kind()) {
    case K::tkRecord:
    case K::tkMRecord:
    case K::tkClass:
        return 3;
    case K::tkInteger:
    case K::tkInt64:
    case K::tkFloat:
        return 3;
    case K::tkEnumeration:
    case K::tkSet:
    case K::tkArray:
    case K::tkDynArray:
        // The kind byte, the 2-byte type ID and a size or count byte, which may be 0.
        return 4;
    case K::tkPointer:
        // The kind byte and the 8 bytes of the address.
        return 9;
    default:
        return 2;
    }
}

/// Elements sized ahead of those read: the memory of an array follows what the stream holds.
constexpr size_t ArrayGrowStep = 1024;

/// A value of `type` as a default-constructed instance holds it, to be filled in place.
TValue DefaultValue(const TypeInfo& type)
{
    const detail::TypeOps& ops = type.Ops();
    if (ops.New) {
        void* p = ops.New();
        TValue v = TValue::Make(type, p);
        ops.Destroy(p);
        return v;
    }
    // Types without a New operation start from zeroed storage, with at least 8 bytes even for
    // smaller types.
    std::vector<unsigned char> zero(std::max<size_t>(type.StorageSize(), 8), 0);
    return TValue::Make(type, zero.data());
}
} // namespace

void TNLBinReader::Load(TObject*& object, TObject* parent)
{
    ReadSystemHeader(Stream());
    ReadContent(Stream(), object, parent);
}

// Expects the stream directly behind the system header. An object passed in through the reference
// is handed on to ReadObject, as is a null one.
void TNLBinReader::ReadContent(QIODevice* stream, TObject*& object, TObject* parent)
{
    using namespace IOConstants;
    ViewScope scope(*this, stream);
    // A block still on the stack would limit the reads of this content, so the stack starts empty
    // and the cached end is computed again.
    m_sizeStack.clear();
    UpdateEnd();
    uint16_t tag = ReadApplHeaderBlock(ReadTag());
    if (!(tag == BinTag::TypeDef))
        Check(false, SInvalidTagID, {unsigned(tag), u"TapeDef"});
    BeginBlock();
    ReadTypeTable();
    TypeDefList().ResetRttiTypes();
    EndBlock();
    tag = ReadReservedBlock(ReadTag());
    if (!(tag == BinTag::Data))
        Check(false, SInvalidTagID, {unsigned(tag), u"Data"});
    BeginBlock();
    {
        // A large content becomes about two and a half times its size in small objects: they
        // are carved from room advised for large pages (bounded by the bytes really there).
        TLargePageHeapReserve room(3 * BytesLeft());
        ReadObject(object, parent);
    }
    EndBlock();
    // Also without a header block: the root then receives a cleared header.
    m_applHeader.WriteToObject(object);
}

// IDs count from 1 in the order of the type table. An ID of 0 gives null and is no error; an ID
// above the list's count is one.
TNLTypeDef* TNLBinReader::ReadTypeDef()
{
    const uint16_t id = ReadWord();
    if (id == 0)
        return nullptr;
    const int count = TypeDefList().GetCount();
    if (!(id <= count))
        Check(false, IOConstants::SInvalidTypeID, {unsigned(id), count});
    return TypeDefList().GetTypeDefByID(id);
}

TNLFieldDef* TNLBinReader::ReadFieldDef(TNLTypeDef& def)
{
    const uint16_t id = ReadWord();
    if (id == 0)
        return nullptr;
    if (!(id <= def.StoredFieldCount()))
        Check(false, IOConstants::SInvalidFieldID, {unsigned(id), def.QualifiedName(), def.StoredFieldCount()});
    return def.GetFieldDefByID(id);
}

QStringList TNLBinReader::ReadStringItems()
{
    const uint32_t n = ReadCount(1); // an empty string is its count byte
    QStringList strings;
    // The count is not trusted for more than 1024 entries in advance; beyond that the list grows
    // with the strings really read.
    strings.reserve(std::min<qsizetype>(n, qsizetype(ArrayGrowStep)));
    for (uint32_t i = 0; i < n; ++i)
        strings.append(ReadString());
    return strings;
}

// The list and its three flags are read completely before the object receives them, so an error in
// between leaves it unchanged. An object without the interface makes the reference cast throw
// std::bad_cast.
void TNLBinReader::ReadStringList(TObject& object)
{
    // Only a block longer than the bare end mark of the fields carries the list.
    if (m_sizeStack.empty() || m_sizeStack.back().Size <= 2)
        return;
    const QStringList strings = ReadStringItems();
    const uint8_t duplicates = ReadByte();
    const bool sorted = ReadBoolean();
    const bool caseSensitive = ReadBoolean();
    dynamic_cast<IStreamStringList&>(object).LoadStreamStringList(strings, duplicates, sorted, caseSensitive);
}

void TNLBinReader::ReadStrings(TObject& object)
{
    if (m_sizeStack.empty() || m_sizeStack.back().Size <= 2)
        return;
    dynamic_cast<IStreamStrings&>(object).LoadStreamStrings(ReadStringItems());
}

void TNLBinReader::ReadMemoryStream(TObject& object)
{
    const int64_t size = ReadInt64();
    const qint64 left = BytesLeft();
    // Has to precede the allocation, which is made in one go for the full size.
    if (!(size >= 0 && size <= left))
        Check(false, IOConstants::SInvalidCount, {size, left});
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    ReadBuffer(bytes.data(), size);
    dynamic_cast<IStreamMemory&>(object).LoadStreamMemory(bytes);
}

// Looks the class up by name and not by ID. A name missing from the type table, or one that is no
// class in this program, gives null instead of an error.
const TypeInfo* TNLBinReader::ReadClassRef()
{
    const QString name = ReadString();
    if (name.isEmpty())
        return nullptr;
    const TNLTypeDef* def = TypeDefList().Find(name);
    const TypeInfo* type = def ? def->RttiType() : nullptr;
    return type && type->Kind() == K::tkClass ? type : nullptr;
}

// The kind of the program's type must be among those given, so a stream cannot pass a record off
// as an enumeration. The definition returned has a non-null RttiType, which callers dereference
// without a test.
TNLTypeDef& TNLBinReader::ReadValueType(std::initializer_list<TTypeKind> kinds, const char16_t* what)
{
    using namespace IOConstants;
    TNLTypeDef* def = ReadTypeDef();
    if (!def)
        Check(false, QString::fromUtf16(STypeNotFound));
    const TypeInfo* type = def->RttiType();
    bool ok = false;
    for (TTypeKind k : kinds)
        ok = ok || (type && type->Kind() == k);
    if (!(ok))
        Check(false, SInvalidType, {what, def->QualifiedName()});
    return *def;
}

// The kind byte selects the layout of the rest. The incoming value matters for objects alone: an
// object it holds is read into, and its class type serves as the base for a new one. Other kinds
// replace the value with one of the stored type; fitting it to the destination is left to the
// caller.
void TNLBinReader::ReadValue(TValue& value, TObject* parent)
{
    using namespace IOConstants;
    const uint8_t kind = ReadByte();
    switch (K(kind)) {
    case K::tkInteger: {
        const uint8_t ord = ReadByte();
        if (!(ord <= uint8_t(TOrdType::otULong)))
            Check(false, SInvalidValueKind, {u"Ordinal"});
        int64_t v = 0;
        // Only the stored width is filled and nothing is sign-extended: a one-byte -1 leaves FF
        // followed by zeros. The type given to Make must therefore be the stored ordinal type.
        ReadBuffer(&v, IntegerWidth[ord]);
        value = TValue::Make(TypeRegistry::OrdinalType(TOrdType(ord)), &v);
        break;
    }
    case K::tkChar: {
        const char c = ReadAnsiChar();
        value = TValue::Make(TypeOf<char>(), &c);
        break;
    }
    case K::tkEnumeration:
    case K::tkSet: {
        const bool isEnum = K(kind) == K::tkEnumeration;
        const TypeInfo& type = *ReadValueType({K(kind)}, isEnum ? u"Enum" : u"Set").RttiType();
        const uint8_t size = ReadByte();
        if (!(size <= 8))
            Check(false, SInvalidValueSize, {unsigned(size), type.QualifiedName()});
        // At least 8 bytes, so the largest stored size fits even when the program's type is
        // smaller. A value stored in 4 bytes for a type of size 1 is read whole and then cleared
        // from index 1 on.
        std::vector<unsigned char> bytes(std::max<size_t>(type.StorageSize(), 8), 0);
        ReadBuffer(bytes.data(), size);
        // Bytes beyond the program's size of the type are dropped, missing ones are zero.
        std::fill(bytes.begin() + std::min<size_t>(type.Size(), bytes.size()), bytes.end(), 0);
        if (&type == &TypeOf<bool>())
            bytes[0] = bytes[0] != 0; // a C++ bool holds 0 or 1 only
        value = TValue::Make(type, bytes.data());
        // An ordinal without identifier would index past the tables the program keeps per
        // identifier (symbols, names, factors).
        if (isEnum) {
            const int64_t ordinal = value.AsOrdinal();
            if (!(ordinal >= type.MinValue() && ordinal <= type.MaxValue()))
                Check(false, SInvalidEnumValue, {ordinal, type.QualifiedName()});
        }
        break;
    }
    case K::tkFloat: {
        const uint8_t ft = ReadByte();
        if (!(ft <= uint8_t(TFloatType::ftCurr)))
            Check(false, SInvalidValueKind, {u"Float"});
        unsigned char raw[8] = {};
        ReadBuffer(raw, FloatWidth[ft]);
        // An extended has two more bytes behind the part kept; they are consumed so that the next
        // value starts at the right place.
        if (TFloatType(ft) == TFloatType::ftExtended)
            ReadWord();
        value = TValue::Make(TypeRegistry::FloatTypeOf(TFloatType(ft)), raw);
        break;
    }
    case K::tkString: {
        QByteArray bytes = ReadAnsiString();
        // A short string holds at most 255 characters. Cutting after the read keeps the position
        // right for longer ones.
        bytes.truncate(255);
        value = TValue::Make(*TypeRegistry::Find(u"System.ShortString"), &bytes);
        break;
    }
    case K::tkClass: {
        TObject* held = value.Kind() == K::tkClass ? value.AsObject() : nullptr;
        if (held) {
            ReadObject(held, parent);
            break;
        }
        const TypeInfo* base = value.Kind() == K::tkClass ? value.Type() : nullptr;
        TObject* fresh = nullptr;
        {
            // Nobody holds an object that was being read for a value yet.
            ScopeExit freeRead([&fresh] { delete fresh; });
            ReadObject(fresh, parent, base);
            freeRead.Dismiss();
        }

        // When no object was stored and the class type is known, the value stays as it came: a
        // null that still carries its type.
        if (fresh || !base)
            value = TValue::FromObject(fresh);
        break;
    }
    case K::tkWChar: {
        const QChar c = ReadChar();
        value = TValue::Make(TypeOf<QChar>(), &c);
        break;
    }
    case K::tkLString: {
        const QByteArray bytes = ReadAnsiString();
        value = TValue::Make(TypeOf<QByteArray>(), &bytes);
        break;
    }
    case K::tkWString:
        value = TValue::FromString(*TypeRegistry::Find(u"System.WideString"), ReadString());
        break;
    case K::tkUString:
        value = TValue::FromString(ReadString());
        break;
    case K::tkArray: {
        NestingScope nesting(*this);
        const TypeInfo& type = *ReadValueType({K::tkArray}, u"Array").RttiType();
        TValue result = DefaultValue(type);
        void* storage = result.MutableRawData();
        // The count means different things: elements for a managed type, which are stored as
        // values of their own, but bytes for a plain one, which is a single raw block. Four plain
        // 4-byte elements are stored with a count of 16.
        if (type.IsManaged()) {
            const uint32_t n = ReadCount(1);
            if (!(n == type.ElementCount()))
                Check(false, SInvalidValueSize, {n, type.QualifiedName()});
            for (uint32_t i = 0; i < n; ++i)
                ReadElement(*type.ElementType(), type.Ops().Element(storage, i), parent);
        } else {
            const uint32_t n = ReadCount(1);
            if (!(n == type.Size()))
                Check(false, SInvalidValueSize, {n, type.QualifiedName()});
            ReadBuffer(storage, n);
        }
        value = result;
        break;
    }
    case K::tkRecord:
    case K::tkMRecord: {
        NestingScope nesting(*this);
        TNLTypeDef& def = ReadValueType({K::tkRecord, K::tkMRecord}, u"Record");
        TValue result = DefaultValue(*def.RttiType());
        // The fields are those of the definition the stream named (its stored field names).
        ReadRecordContent(def, result.MutableRawData(), parent);
        value = result;
        break;
    }
    case K::tkInt64: {
        const int64_t v = ReadInt64();
        value = TValue::Make(TypeOf<int64_t>(), &v);
        break;
    }
    case K::tkDynArray: {
        NestingScope nesting(*this);
        const TypeInfo& type = *ReadValueType({K::tkDynArray}, u"DynArray").RttiType();
        const uint32_t n = ReadCount(MinStoredValueSize(*type.ElementType()));
        TValue result = DefaultValue(type);
        void* storage = result.MutableRawData();
        size_t sized = std::min<size_t>(n, ArrayGrowStep);
        type.SetArrayLength(storage, sized);
        for (uint32_t i = 0; i < n; ++i) {
            // Doubles up to the final length: 5000 elements are sized as 1024, 2048, 4096 and
            // 5000. The element address is asked for anew on each pass, since resizing can move
            // the storage.
            if (i == sized) {
                sized = std::min<size_t>(n, sized * 2);
                type.SetArrayLength(storage, sized);
            }
            ReadElement(*type.ElementType(), type.ArrayElement(storage, i), parent);
        }
        value = result;
        break;
    }
    case K::tkClassRef:
        value = TValue::FromClass(ReadClassRef());
        break;
    case K::tkPointer: {
        // An address from a file means nothing in this process; it is read as none.
        ReadInt64();
        void* none = nullptr;
        value = TValue::Make(TypeOf<void*>(), &none);
        break;
    }
    default:
        // An unknown kind cannot be skipped, because nothing in front of a value tells its length.
        if (!(false))
            Check(false, SInvalidValueKindOrd, {unsigned(kind)});
    }
}

namespace {
using detail::TPlainForm;

/// Integers and floats are read in place only into the very type a stored value of their
/// width has (the ordinary way converts into any other), 64-bit integers into either sign.
bool ReadsElementInPlace(const TypeInfo& type)
{
    switch (detail::PlainElementFormOf(type)) {
    case TPlainForm::Integer:
        return &type == &TypeRegistry::OrdinalType(type.OrdType());
    case TPlainForm::Int64:
        return &type == &TypeOf<int64_t>() || type.OrdType() == TOrdType::otULong;
    case TPlainForm::Float:
        return &type == &TypeRegistry::FloatTypeOf(type.FloatType());
    default:
        return false;
    }
}

/// The header bytes and the payload width of one stored element of an in-place form.
struct TElementLayout {
    uint8_t Kind = 0;
    // 2 when a subtype byte follows the kind byte, 1 when the payload follows directly.
    int Header = 0;
    int Width = 0;
    // Compared with the stream just when Header is 2.
    uint8_t Sub = 0;
};

// Header plus Width is the distance between stored elements: a single-precision float takes 2 + 4
// = 6 bytes. A form not handled gives all zeros, so callers must have passed the type through
// InPlaceForm first, or ReadInPlace would divide by a size of 0.
TElementLayout ElementLayout(const TypeInfo& type)
{
    switch (detail::PlainElementFormOf(type)) {
    case TPlainForm::Integer:
        return {uint8_t(K::tkInteger), 2, IntegerWidth[uint8_t(type.OrdType())], uint8_t(type.OrdType())};
    case TPlainForm::Int64:
        return {uint8_t(K::tkInt64), 1, 8, 0};
    case TPlainForm::Float:
        return {uint8_t(K::tkFloat), 2, type.FloatType() == TFloatType::ftSingle ? 4 : 8, uint8_t(type.FloatType())};
    default:
        return {};
    }
}
} // namespace

// Returns the form as a number, with 0 as the sign to take the ordinary way. For a dynamic array
// the element type decides.
uint8_t TNLBinReader::InPlaceForm(const TypeInfo& type) const
{
    const TPlainForm form = detail::PlainFormOf(type);
    switch (form) {
    case TPlainForm::Integer:
    case TPlainForm::Int64:
    case TPlainForm::Float:
        return ReadsElementInPlace(type) ? uint8_t(form) : 0;
    case TPlainForm::UString:
    case TPlainForm::Boolean:
    case TPlainForm::Set:
        return uint8_t(form);
    case TPlainForm::DynArray:
        return ReadsElementInPlace(*type.ElementType()) ? uint8_t(form) : 0;
    default:
        return 0; // enumerations are checked against their range the ordinary way
    }
}

// Every test that can refuse a record comes before the position moves. Once its fields are being
// read there is no way back to ReadValue, and errors surface as they are.
bool TNLBinReader::ReadValueInPlace(const TypeInfo& type, void* storage, TObject* parent)
{
    const K kind = type.Kind();
    if (kind != K::tkRecord && kind != K::tkMRecord) {
        const uint8_t form = InPlaceForm(type);
        return form && ReadInPlace(form, type, storage);
    }
    if (!m_data || m_end - m_pos < 3)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(m_data + m_pos);
    if (p[0] != uint8_t(K::tkRecord) && p[0] != uint8_t(K::tkMRecord))
        return false;
    uint16_t id;
    std::memcpy(&id, p + 1, 2);
    TNLTypeDef* def = TypeDefList().GetTypeDefByID(id);
    // The stored type must be the very type of the storage, because the fields are written
    // straight into it without conversion.
    if (!def || def->RttiType() != &type)
        return false;
    // The steps of ReadValue's record case, into the storage instead of a new value.
    ++m_pos;
    // Entered between the kind byte and the type ID, the same point as in ReadValue.
    NestingScope nesting(*this);
    m_pos += 2;
    ReadRecordContent(*def, storage, parent);
    return true;
}

bool TNLBinReader::ReadInPlace(uint8_t form, const TypeInfo& type, void* storage)
{
    // Only what is there in full and of exactly the field's type is taken here; anything else
    // (other widths, other types, damage) goes the ordinary way with its conversions and errors.
    if (!m_data)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(m_data + m_pos);
    const qint64 left = m_end - m_pos;
    if (left < 2)
        return false;
    // Reads two bytes at the given place without a test; the cases below check the length first.
    const auto typeDefIs = [&](const unsigned char* at) {
        uint16_t id;
        std::memcpy(&id, at, 2);
        const TNLTypeDef* def = TypeDefList().GetTypeDefByID(id);
        return def && def->RttiType() == &type;
    };
    switch (TPlainForm(form)) {
    case TPlainForm::Integer:
    case TPlainForm::Int64:
    case TPlainForm::Float: {
        const TElementLayout e = ElementLayout(type);
        if (p[0] != e.Kind || (e.Header == 2 && p[1] != e.Sub) || left < e.Header + e.Width)
            return false;
        std::memcpy(storage, p + e.Header, size_t(e.Width));
        m_pos += e.Header + e.Width;
        return true;
    }
    case TPlainForm::UString: {
        if (p[0] != uint8_t(K::tkUString))
            return false;
        // The count and the characters straight from the view when they are there in full (the
        // count in the same form and with the same limit ReadString checks); anything else the
        // checked way, with its errors.
        qint64 head = 2;
        qint64 n = p[1];
        if (n & 0x80) {
            head = 5;
            // A long count that is cut off gives -1, which the next test sends to ReadString.
            n = left < head ? -1 : (qint64(p[1] & 0x3F) << 24) | (qint64(p[2]) << 16) | (qint64(p[3]) << 8) | p[4];
        }
        if (n < 0 || n > (left - head) / 2) {
            ++m_pos;
            *static_cast<QString*>(storage) = ReadString();
            return true;
        }
        // A text that is already there (the caption or name a new object was made with) is
        // kept instead of being made once more.
        auto& target = *static_cast<QString*>(storage);
        // A null string is replaced even by an empty text, so the target ends up empty but not
        // null, as ReadString would leave it.
        if (target.size() != n || target.isNull() || std::memcmp(target.constData(), p + head, size_t(n) * 2) != 0) {
            QString text(qsizetype(n), Qt::Uninitialized);
            std::memcpy(text.data(), p + head, size_t(n) * 2);
            target = std::move(text);
        }
        // Three characters with a short count take 2 + 6 = 8 bytes, the kind byte included.
        m_pos += head + 2 * n;
        return true;
    }
    case TPlainForm::Boolean:
        // Kind byte, 2-byte type ID, size and value make 5 bytes. A boolean stored in another size
        // is left to ReadValue.
        if (p[0] != uint8_t(K::tkEnumeration) || left < 5 || p[3] != 1 || !typeDefIs(p + 1))
            return false;
        *static_cast<bool*>(storage) = p[4] != 0;
        m_pos += 5;
        return true;
    case TPlainForm::Set: {
        if (p[0] != uint8_t(K::tkSet) || left < 4 || p[3] != type.Size() || left < 4 + p[3] || !typeDefIs(p + 1))
            return false;
        unsigned char bytes[8] = {};
        std::memcpy(bytes, p + 4, p[3]);
        std::memcpy(storage, bytes, type.StorageSize());
        m_pos += 4 + p[3];
        return true;
    }
    case TPlainForm::DynArray: {
        // At the nesting limit the array is declined, so that the ordinary way enters its scope
        // and deals with the limit.
        if (p[0] != uint8_t(K::tkDynArray) || left < 4 || !typeDefIs(p + 1) || Nesting() >= MaxNesting)
            return false;
        qint64 head = 4;
        uint32_t n = p[3];
        if (n & 0x80) {
            if (left < 7)
                return false;
            n = (uint32_t(p[3] & 0x3F) << 24) | (uint32_t(p[4]) << 16) | (uint32_t(p[5]) << 8) | p[6];
            head = 7;
        }
        const TypeInfo& elementType = *type.ElementType();
        const TElementLayout e = ElementLayout(elementType);
        const qint64 size = e.Header + e.Width;
        // Bounds the count by the bytes present before the array is sized. Three 4-byte integers
        // need 3 * 6 = 18 bytes behind the head.
        if (qint64(n) > (left - head) / size)
            return false;
        const unsigned char* q = p + head;
        // All element headers are compared before the storage is touched. A single element of
        // another type or width declines the whole array, which then still has its old content and
        // is read again with conversions.
        for (uint32_t i = 0; i < n; ++i, q += size)
            if (q[0] != e.Kind || (e.Header == 2 && q[1] != e.Sub))
                return false;
        type.SetArrayLength(storage, n);
        const auto element = type.Ops().Element;
        // Starts behind the first element's header, so a step of one element size lands on each
        // payload in turn.
        q = p + head + e.Header;
        for (uint32_t i = 0; i < n; ++i, q += size)
            std::memcpy(element(storage, i), q, size_t(e.Width));
        m_pos += head + qint64(n) * size;
        return true;
    }
    default:
        return false;
    }
}

void TNLBinReader::ReadElement(const TypeInfo& type, void* storage, TObject* parent)
{
    TValue element;
    // Starts from the object the storage already holds, so that ReadValue reads into it, or learns
    // the declared class when there is none.
    if (type.Kind() == K::tkClass)
        element = TValue::Make(type, storage);
    ReadValue(element, parent);
    if (!StoreReadValue(element, type, storage)) {
        // The new object found no place and nobody else holds it, so it is deleted before the
        // throw. If it is the one the storage already had, it still belongs there and is kept.
        if (element.Kind() == K::tkClass && element.AsObject() != TValue::Make(type, storage).AsObject())
            delete element.AsObject();
        throw EInvalidCast(u"Invalid class typecast"_s);
    }
}

NL_REGISTER_CLASS(TNLBinReader, "NLib5.IO.Bin") {}

} // namespace nlib
