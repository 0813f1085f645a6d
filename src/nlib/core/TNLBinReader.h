#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLBinIOSystemHeader.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLReader.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace nlib {

/// An open block while reading: its size as read and the position just after the size field.
struct TNLSizeRec {
    uint32_t Size = 0;
    qint64 Position = 0;
};

/// Reader of the binary object format. Input is untrusted: every read is checked against the
/// bytes left in the innermost open block (and in the stream), every count and size before
/// anything is allocated for it; violations are read errors (ENLIOException "Read Error: ...
/// (<position>)"), never crashes.
///
/// While a whole stream or part of it is read (Load, ReadContent, ReadSystemHeader,
/// LoadOnlyTypeDef) from a memory stream (QBuffer), the reader decodes the buffer's bytes in
/// place and gives the stream its position back when it is done; stream hooks then move
/// through Seek and Position, not through the stream. Other streams are read through
/// QIODevice.
class TNLBinReader : public TNLReader {
    NL_OBJECT(TNLBinReader, TNLReader)
public:
    explicit TNLBinReader(QIODevice* stream, uint16_t maxVer = 65535);
    ~TNLBinReader() override;

    /// True when the stream, from its current position, starts with a plain system header
    /// (tag 10, size 13, "NLib", major version 5, option byte 0). Restores the position and
    /// never throws.
    static bool CheckHeader(QIODevice* stream);

    const TNLBinIOSystemHeader& SystemHeader() const { return m_systemHeader; }
    /// The application header as read; cleared when the stream has none.
    const TNLApplHeader& ApplHeader() const { return m_applHeader; }

    /// Tag 10 and the 13 header bytes, with ident and major version checked.
    virtual void ReadSystemHeader(QIODevice* stream);

    /// The system header, then the content into `object` (none: a new one under `parent`).
    void Load(TObject*& object, TObject* parent) override;
    /// From `stream`: the application header, the type table (bound to the program's types),
    /// the reserved block and the data block with the root object.
    virtual void ReadContent(QIODevice* stream, TObject*& object, TObject* parent);

    /// One value: its kind byte and payload. See TNLReader::ReadValue for what `value` may
    /// carry in.
    void ReadValue(TValue& value, TObject* parent) override;
    /// The next value straight into `storage` (which holds a default value of `type`) when
    /// the stream holds it as a value of exactly that type: a value of an in-place form or a
    /// record of that very type. False, with nothing read and the storage untouched, otherwise
    /// (the value then goes the ordinary way, ReadValue, with its conversions and errors).
    bool ReadValueInPlace(const TypeInfo& type, void* storage, TObject* parent);
    /// A class by its qualified name among the stream's types; none for "" or an unknown name.
    const TypeInfo* ReadClassRef();

    void BeginReadObject() override { BeginBlock(); }
    void EndReadObject() override { EndBlock(); }
    /// A 2-byte type ID: none for 0; an ID beyond the type table is a read error.
    TNLTypeDef* ReadTypeDef() override;
    /// A 2-byte field ID of `def`: none for 0 (end of the fields); an ID beyond the fields the
    /// type table gave is a read error.
    TNLFieldDef* ReadFieldDef(TNLTypeDef& def) override;
    void ReadStringList(TObject& object) override;
    void ReadStrings(TObject& object) override;
    void ReadMemoryStream(TObject& object) override;

    /// Reads the system header, the application header, the type table (by stored names, not
    /// bound to the program's types) and the reserved block; the data is not read.
    void LoadOnlyTypeDef();

    /// Bytes left in the innermost open block, bounded by the end of the stream.
    qint64 BytesLeft() const;
    qint64 Position() const override;
    /// Moves to an absolute position of the stream (a hook looking ahead and going back).
    void Seek(qint64 position);

    // Primitive operations.
    void ReadBuffer(void* data, qint64 count);
    bool ReadBoolean() { return ReadByte() != 0; }
    uint8_t ReadByte() { return ReadLE<uint8_t>(); }
    int8_t ReadShortint() { return ReadLE<int8_t>(); }
    char ReadAnsiChar() { return ReadLE<char>(); }
    bool ReadWordBool() { return ReadWord() != 0; }
    int16_t ReadSmallint() { return ReadLE<int16_t>(); }
    uint16_t ReadWord() { return ReadLE<uint16_t>(); }
    QChar ReadChar() { return QChar(ReadWord()); }
    int32_t ReadLongint() { return ReadLE<int32_t>(); }
    uint32_t ReadLongword() { return ReadLE<uint32_t>(); }
    float ReadSingle() { return ReadLE<float>(); }
    int64_t ReadInt64() { return ReadLE<int64_t>(); }
    double ReadDouble() { return ReadLE<double>(); }
    /// 8 bytes.
    double ReadExtended() { return ReadDouble(); }
    int64_t ReadComp() { return ReadInt64(); }
    /// The scaled 64-bit integer of a currency (value × 10000).
    int64_t ReadCurrency() { return ReadInt64(); }
    double ReadDateTime() { return ReadDouble(); }
    /// A count, checked to leave at least `minBytesPerItem` bytes per counted item in the
    /// block (pass 0 for a count that numbers nothing that follows).
    uint32_t ReadCount(qint64 minBytesPerItem = 1);
    QString ReadString();
    QByteArray ReadAnsiString();
    /// An 8-byte size and the bytes: `target` is emptied, filled and rewound; none skips them.
    void ReadStream(QIODevice* target);
    uint16_t ReadTag() { return ReadWord(); }

    /// Reads the 4-byte size of a block (it must fit in what is left) and opens the block.
    void BeginBlock();
    /// Closes the innermost block; its content must have been consumed exactly
    /// ("Sizecheck Error Pos=%d Size=%d").
    void EndBlock();

protected:
    uint8_t InPlaceForm(const TypeInfo& type) const override;
    bool ReadInPlace(uint8_t form, const TypeInfo& type, void* storage) override;

    /// With `tag` just read: reads block 11 when it is one (refusing a newer minor version than
    /// MaxVer) and gives the next tag; otherwise clears the header and gives `tag` back.
    uint16_t ReadApplHeaderBlock(uint16_t tag);
    /// The content of block 20: the registry is cleared and filled with the stored names.
    void ReadTypeTable();
    /// With `tag` just read: an empty block 30 is passed over; gives the next tag.
    uint16_t ReadReservedBlock(uint16_t tag);

    static bool CheckHeaderWithOption(QIODevice* stream, uint8_t option);
    TNLApplHeader& MutableApplHeader() { return m_applHeader; }

private:
    /// The stored type of a typed value (kinds 3, 6, 13, 14, 17): it must be found and be of
    /// the expected kind.
    TNLTypeDef& ReadValueType(std::initializer_list<TTypeKind> kinds, const char16_t* what);
    QStringList ReadStringItems();
    /// One element of an array, converted into its storage.
    void ReadElement(const TypeInfo& type, void* storage, TObject* parent);

    template<class T> T ReadLE()
    {
        T v;
        if (m_data && m_end - m_pos >= qint64(sizeof(T))) {
            std::memcpy(&v, m_data + m_pos, sizeof(T));
            m_pos += qint64(sizeof(T));
            return v;
        }
        ReadBuffer(&v, sizeof(T));
        return v;
    }

    class ViewScope;
    /// Gives the viewed stream the position reached and closes the view.
    void Release();
    /// The end of what may be read: the innermost open block, bounded by the view's end.
    void UpdateEnd();

    // The memory view of the current stream while one is open: its bytes, their count, the
    // position and the end of the innermost block, all as offsets from the buffer's start.
    const char* m_data = nullptr;
    qint64 m_size = 0;
    qint64 m_pos = 0;
    qint64 m_end = 0;
    QIODevice* m_viewDevice = nullptr;
    std::vector<TNLSizeRec> m_sizeStack;
    TNLBinIOSystemHeader m_systemHeader{};
    TNLApplHeader m_applHeader;
};

} // namespace nlib
