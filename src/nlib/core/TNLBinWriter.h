#pragma once

#include "nlib/core/TNLBinIOSystemHeader.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLWriter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QStringView>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace nlib {

/// Writer of the binary object format: tagged blocks with back-patched sizes, a type table of
/// qualified type names and field names, then the object data. Stream hooks of stored classes
/// write their own data with the primitive operations; their byte widths are the format.
/// All numbers are little-endian except the 4-byte form of a count.
///
/// The content after the system header is built in one growing memory buffer of the writer
/// (block sizes patched in place) and handed to the stream at the end: a memory stream that
/// holds nothing after its position takes the buffer over without a copy.
class TNLBinWriter : public TNLWriter {
    NL_OBJECT(TNLBinWriter, TNLWriter)
public:
    explicit TNLBinWriter(QIODevice* stream);
    ~TNLBinWriter() override;

    const TNLBinIOSystemHeader& SystemHeader() const { return m_systemHeader; }

    /// Tag 10, size 13, the header bytes.
    virtual void WriteSystemHeader(QIODevice* stream);

    using TNLWriter::Save;
    /// The system header, then the content.
    void Save(TObject* instance, const TypeInfo& cls) override;
    /// To `stream`: the type table and the data block with the instance as an object of
    /// `cls`. The object record goes to memory first so that the type table is complete.
    virtual void WriteContent(QIODevice* stream, TObject* instance, const TypeInfo& cls);

    /// One value: its kind byte (the kind of its type) and payload.
    void WriteValue(const TValue& value) override;
    /// The bytes WriteValue gives for the value of `type` held in `storage` (as its canonical
    /// type), written from the storage itself where the type allows: a held value is saved
    /// without being boxed first.
    void WriteValueOf(const TypeInfo& type, const void* storage);
    /// The qualified name of the class (added to the type table); "" for none.
    void WriteClassRef(const TypeInfo* cls);

    void BeginWriteObject() override { BeginBlock(); }
    void EndWriteObject() override { EndBlock(); }
    void WriteTypeDef(TNLTypeDef* def) override;
    void WriteFieldDef(TNLFieldDef* def) override;
    void WriteStringList(TObject& object) override;
    void WriteStrings(TObject& object) override;
    void WriteMemoryStream(TObject& object) override;

    /// The stream's position, or while the content is built the position the stream will have.
    qint64 Position() const override;

    // Primitive operations.
    void WriteBuffer(const void* data, qint64 count)
    {
        if (m_memory && count > 0 && count <= m_capacity - m_length) {
            std::memcpy(m_bytes + m_length, data, size_t(count));
            m_length += count;
            return;
        }
        WriteBufferOut(data, count);
    }
    void WriteBoolean(bool v) { WriteByte(v ? 1 : 0); }
    void WriteByte(uint8_t v) { WriteBuffer(&v, 1); }
    void WriteShortint(int8_t v) { WriteBuffer(&v, 1); }
    void WriteAnsiChar(char v) { WriteBuffer(&v, 1); }
    /// A two-byte Boolean: true as all bits set (0xFFFF), false as 0.
    void WriteWordBool(bool v) { WriteWord(v ? 0xFFFF : 0); }
    void WriteSmallint(int16_t v) { WriteBuffer(&v, 2); }
    void WriteWord(uint16_t v) { WriteBuffer(&v, 2); }
    void WriteChar(QChar v) { WriteWord(v.unicode()); }
    void WriteLongint(int32_t v) { WriteBuffer(&v, 4); }
    void WriteLongword(uint32_t v) { WriteBuffer(&v, 4); }
    void WriteSingle(float v) { WriteBuffer(&v, 4); }
    void WriteInt64(int64_t v) { WriteBuffer(&v, 8); }
    void WriteDouble(double v) { WriteBuffer(&v, 8); }
    /// 8 bytes (the double the program keeps an extended in).
    void WriteExtended(double v) { WriteDouble(v); }
    /// The 64-bit integer a comp holds.
    void WriteComp(int64_t v) { WriteInt64(v); }
    /// The scaled 64-bit integer of a currency (value × 10000).
    void WriteCurrency(int64_t v) { WriteInt64(v); }
    void WriteDateTime(double v) { WriteDouble(v); }
    /// One byte below 128, else 4 bytes big-endian with the two top bits of the first set;
    /// at most 2^30 - 1.
    void WriteCount(uint32_t v);
    /// A count of UTF-16 units, then the units.
    void WriteString(QStringView s);
    /// A count of bytes, then the bytes.
    void WriteAnsiString(QByteArrayView s);
    /// An 8-byte size, then the bytes of `source` from its start (none: size 0); the source is
    /// rewound before and after.
    void WriteStream(QIODevice* source);
    void WriteTag(uint16_t tag) { WriteWord(tag); }

    /// Pushes the current position and writes a 4-byte placeholder for the block size.
    void BeginBlock();
    /// Writes the size of the innermost open block into its placeholder.
    void EndBlock();

protected:
    bool WriteInPlace(const TypeInfo& type, const void* storage) override;

    /// The definition of a typed value's type (kinds 3, 6, 13, 14, 17), checked to be of the
    /// expected kind; written as its 2-byte ID. Gives the definition.
    TNLTypeDef& WriteValueType(const TypeInfo& type, std::initializer_list<TTypeKind> kinds, const char16_t* what);
    /// A record value of `type` after its kind byte: its type, then its fields from `storage`.
    void WriteRecordContent(const TypeInfo& type, const void* storage);

    /// Block 11: the instance's application header with the revision counted up and the
    /// stored time set to now; nothing for an instance without a header property.
    void WriteApplHeader(TObject* instance);

    /// The content of block 20: every type of the registry with its field names.
    void WriteTypeTable();

    TNLBinIOSystemHeader& MutableSystemHeader() { return m_systemHeader; }

    /// Everything a plain stream holds after the system header, as WriteContent writes it.
    QByteArray BuildContent(TObject* instance, const TypeInfo& cls, qint64 streamPosition);
    /// Writes `bytes` at the stream's position; a memory stream with nothing after that
    /// position takes them over without a copy.
    void HandOver(QIODevice* stream, QByteArray bytes);

private:
    class MemoryScope;
    void WriteBufferOut(const void* data, qint64 count);

    // The memory buffer while the content is built: its used length and its size (bytes
    // beyond the length are not yet written), and what a position in it means on the stream.
    QByteArray m_buffer;
    char* m_bytes = nullptr;
    qint64 m_length = 0;
    qint64 m_capacity = 0;
    qint64 m_positionBase = 0;
    bool m_memory = false;
    std::vector<qint64> m_positionStack;
    TNLBinIOSystemHeader m_systemHeader;
};

} // namespace nlib
