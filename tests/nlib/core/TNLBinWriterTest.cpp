/*
 * Pins the bytes TNLBinWriter produces, from counts, strings and numbers over blocks and headers
 * to object records and typed values, and reads many of them back with TNLBinReader. Written hands
 * a writer on an empty memory stream to a lambda and returns the bytes, which are compared as hex
 * so that a mismatch is readable. Types get their numbers in the order the writer first meets
 * them, so a reader without a file head must be given the same types in the same order. The tests
 * of held values write and read inside the Save and Load hooks of a TProbe instead.
 */
#include <gtest/gtest.h>

#include "BinStreamTestUtils.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TValue.h"

#include "StreamSample.h"

#include <functional>

using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlbinwritertest {

using namespace nlib::test;
using namespace Qt::StringLiterals;

namespace {

QByteArray Written(const std::function<void(TNLBinWriter&)>& write)
{
    auto s = MemoryStream();
    TNLBinWriter w(s.get());
    write(w);
    // The bytes are taken while the writer still exists, so they must already be in the stream
    // without a closing step.
    return s->data();
}

TEST(TNLBinWriter, CountsTakeOneByteBelow128ElseFourBigEndianWithTopBitsSet)
{
    // 127 is the last value that fits one byte. From 128 on, the two top bits mark the four-byte
    // form and leave thirty for the value: 0x12345 becomes C0 01 23 45, and the largest count
    // fills all bits.
    const struct {
        uint32_t value;
        QByteArray bytes;
    } cases[] = {
        {0, Bytes({0x00})},
        {127, Bytes({0x7F})},
        {128, Bytes({0xC0, 0x00, 0x00, 0x80})},
        {0x12345, Bytes({0xC0, 0x01, 0x23, 0x45})},
        {(1u << 30) - 1, Bytes({0xFF, 0xFF, 0xFF, 0xFF})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const QByteArray bytes = Written([&](TNLBinWriter& w) { w.WriteCount(c.value); });
        EXPECT_EQ(Hex(bytes), Hex(c.bytes));
        auto s = MemoryStream(bytes);
        TNLBinReader r(s.get());
        EXPECT_EQ(r.ReadCount(0), c.value);
        EXPECT_EQ(s->pos(), bytes.size());
    }
}

TEST(TNLBinWriter, RefusesACountBeyondThirtyBits)
{
    auto s = MemoryStream();
    TNLBinWriter w(s.get());
    try {
        // 1 shifted by 30 is the first value that would run into the two marker bits. The position
        // 0 in the message shows that it is refused before a byte is written.
        w.WriteCount(1u << 30);
        FAIL() << "no error";
    } catch (const ENLIOException& e) {
        EXPECT_EQ(U8(e.Message()), "Write Error: Count too large (1073741824) (0)");
    }
}

TEST(TNLBinWriter, StringsAreACountOfUtf16UnitsThenTheUnits)
{
    // The count is in units, not characters or bytes: "ä" is one unit and the character behind it
    // is a surrogate pair, D83D DE00, so the count is 3 and six bytes follow.
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QString(), Bytes({0x00})},
        {u"A"_s, Bytes({0x01, 0x41, 0x00})},
        // a non-BMP character counts as two units
        {QString::fromUtf8("ä\xF0\x9F\x98\x80"), Bytes({0x03, 0xE4, 0x00, 0x3D, 0xD8, 0x00, 0xDE})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QByteArray bytes = Written([&](TNLBinWriter& w) { w.WriteString(c.text); });
        EXPECT_EQ(Hex(bytes), Hex(c.bytes));
        auto s = MemoryStream(bytes);
        TNLBinReader r(s.get());
        EXPECT_EQ(r.ReadString(), c.text);
    }
    const QString long128(128, u'x');
    const QByteArray bytes = Written([&](TNLBinWriter& w) { w.WriteString(long128); });
    EXPECT_EQ(Hex(bytes.left(4)), Hex(Bytes({0xC0, 0x00, 0x00, 0x80})));
    // 128 units need the four-byte count, and each unit takes two bytes.
    EXPECT_EQ(bytes.size(), 4 + 256);
}

TEST(TNLBinWriter, PrimitivesHaveTheirFixedWidthsLittleEndian)
{
    const QByteArray bytes = Written([](TNLBinWriter& w) {
        w.WriteBoolean(true);
        w.WriteShortint(-2);
        // True is stored with all bits set, FF FF, unlike the single 01 of WriteBoolean.
        w.WriteWordBool(true);
        w.WriteSmallint(-3);
        w.WriteChar(QChar(0x20AC));
        w.WriteLongint(-4);
        w.WriteLongword(0x01020304);
        w.WriteSingle(1.5f);
        w.WriteInt64(-5);
        w.WriteDouble(1.0);
        // WriteExtended stores the eight bytes of a double, so the matching read takes eight as
        // well.
        w.WriteExtended(-2.0);
        // The integer is written as it is, 0x3039, without scaling; the factor is applied when a
        // currency goes through a TValue.
        w.WriteCurrency(12345);
        w.WriteAnsiString("ab");
    });
    EXPECT_EQ(Hex(bytes), Hex(Bytes({0x01, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF, 0xAC, 0x20, 0xFC, 0xFF, 0xFF, 0xFF,
                                     0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0xC0, 0x3F,
                                     0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,
                                     0x39, 0x30, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x61, 0x62})));
    auto s = MemoryStream(bytes);
    TNLBinReader r(s.get());
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_EQ(r.ReadShortint(), -2);
    EXPECT_TRUE(r.ReadWordBool());
    EXPECT_EQ(r.ReadSmallint(), -3);
    EXPECT_EQ(r.ReadChar(), QChar(0x20AC));
    EXPECT_EQ(r.ReadLongint(), -4);
    EXPECT_EQ(r.ReadLongword(), 0x01020304u);
    EXPECT_EQ(r.ReadSingle(), 1.5f);
    EXPECT_EQ(r.ReadInt64(), -5);
    EXPECT_EQ(r.ReadDouble(), 1.0);
    EXPECT_EQ(r.ReadExtended(), -2.0);
    EXPECT_EQ(r.ReadCurrency(), 12345);
    EXPECT_EQ(r.ReadAnsiString(), QByteArray("ab"));
    // Nothing may be left over, which shows that each read took exactly the width its write had
    // used.
    EXPECT_EQ(r.BytesLeft(), 0);
}

TEST(TNLBinWriter, NestedBlocksGetTheirSizesBackPatched)
{
    const QByteArray bytes = Written([](TNLBinWriter& w) {
        w.WriteTag(40);
        // Sizes count the content without the size field itself. The outer block holds 1 byte, an
        // inner block of 4 + 2 and an empty one of 4, which makes 11 or 0x0B. The closing 0xDD
        // lies outside and is not counted.
        w.BeginBlock();
        w.WriteByte(0xAA);
        w.BeginBlock();
        w.WriteWord(0xBBCC);
        w.EndBlock();
        w.BeginBlock();
        w.EndBlock();
        w.EndBlock();
        w.WriteByte(0xDD);
    });
    EXPECT_EQ(Hex(bytes), Hex(Bytes({0x28, 0x00, 0x0B, 0x00, 0x00, 0x00, 0xAA, 0x02, 0x00, 0x00, 0x00, 0xCC, 0xBB,
                                     0x00, 0x00, 0x00, 0x00, 0xDD})));
}

TEST(TNLBinWriter, SystemHeaderIsTag10Size13IdentVersionAndOption)
{
    const QByteArray bytes = Written([](TNLBinWriter& w) { w.WriteSystemHeader(w.Stream()); });
    EXPECT_EQ(Hex(bytes), Hex(Bytes({0x0A, 0x00, 0x0D, 0x00, 0x00, 0x00, 0x4E, 0x00, 0x4C, 0x00, 0x69, 0x00, 0x62,
                                     0x00, 0x05, 0x00, 0x00, 0x00, 0x00})));
    EXPECT_EQ(TNLBinIOSystemHeader::Create(0).SysVerText(), u"5.0.0.0"_s);
    // The text at index o belongs to option byte o: bit 0 means compressed, bit 1 encrypted. A
    // value beyond these two bits, here 4, gives an empty text and not "[]".
    const char16_t* states[] = {u"[]", u"[biosCompressed]", u"[biosEncrypted]", u"[biosCompressed, biosEncrypted]", u""};
    for (uint8_t o = 0; o < 5; ++o)
        EXPECT_EQ(TNLBinIOSystemHeader::Create(o).StatesText(), QString::fromUtf16(states[o]));
}

TEST(TNLBinWriter, StreamIsAnEightByteSizeThenTheBytesFromTheStart)
{
    auto source = MemoryStream(QByteArray("xyz"));
    // The position is moved on purpose: WriteStream must still write all three bytes, and it
    // leaves the source at its start.
    source->seek(2);
    const QByteArray bytes = Written([&](TNLBinWriter& w) {
        w.WriteStream(source.get());
        // No stream is written as a size of zero, so it reads back just like an empty stream.
        w.WriteStream(nullptr);
    });
    EXPECT_EQ(Hex(bytes), Hex(Bytes({3, 0, 0, 0, 0, 0, 0, 0, 'x', 'y', 'z', 0, 0, 0, 0, 0, 0, 0, 0})));
    EXPECT_EQ(source->pos(), 0);

    // The extra byte lets the last read prove that skipping the second stream consumed its eight
    // size bytes and no more.
    auto in = MemoryStream(bytes + Bytes({0x77}));
    TNLBinReader r(in.get());
    auto target = MemoryStream(QByteArray("old content"));
    // The target is longer than the new content and not at its start, so ReadStream has to discard
    // the old bytes and rewind, not just write over them.
    target->seek(5);
    r.ReadStream(target.get());
    EXPECT_EQ(target->data(), QByteArray("xyz"));
    EXPECT_EQ(target->pos(), 0);
    r.ReadStream(nullptr);
    EXPECT_EQ(r.ReadByte(), 0x77);
}

class TNLBinWriterValues : public ::testing::Test {};

/// The bytes of one object record, written without file header.
QByteArray RecordBytes(TObject* object)
{
    return Written([&](TNLBinWriter& w) { w.WriteObject(object); });
}

TEST_F(TNLBinWriterValues, WholeFileOfABooleanField)
{
    streamsample::TFlag flag;
    flag.m_flag = true;
    auto s = MemoryStream();
    TNLBinWriter w(s.get());
    // Save puts the type table ahead of the data, although the types only become known while the
    // data is written.
    w.Save(&flag);
    const QByteArray table = Bytes({0x02}) + Str(u"StreamSample.TFlag"_s) + Bytes({0x01}) + Str(u"FFlag"_s)
        + Str(u"System.Boolean"_s) + Bytes({0x00});
    // The literal size 0x50 in the expected bytes depends on this: 1 for the type count, 37 for
    // the first name, 1 for its field count, 11 for the field name, 29 for the second name and 1
    // for its field count make 80.
    ASSERT_EQ(table.size(), 0x50);
    const QByteArray expected = Bytes({0x0A, 0x00, 0x0D, 0x00, 0x00, 0x00, 0x4E, 0x00, 0x4C, 0x00, 0x69, 0x00, 0x62, 0x00,
                                       0x05, 0x00, 0x00, 0x00, 0x00})
        + Bytes({0x14, 0x00, 0x50, 0x00, 0x00, 0x00}) + table
        // the data: the record of type 1, 9 bytes: field 1, kind 3, type 2 (Boolean), size 1, true, end
        + Bytes({0x28, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x01, 0x00, 0x09, 0x00, 0x00, 0x00,
                 0x01, 0x00, 0x03, 0x02, 0x00, 0x01, 0x01, 0x00, 0x00});
    EXPECT_EQ(Hex(s->data()), Hex(expected));
}

TEST_F(TNLBinWriterValues, RecordLayoutsOfSingleFields)
{
    // Each object gets a fresh writer, so its type is always number 1.
    streamsample::TReal real;
    real.m_value = 1.0;
    streamsample::TLink link;
    streamsample::TLines lines;
    streamsample::TBlob blob;
    blob.m_bytes = QByteArray("ab");
    blob.m_tag = 1;
    // A record is a type number, a four-byte size, the fields and a zero word as end mark. The
    // double takes 14 bytes: field number 2, kind 1, float type 1, value 8, end mark 2. An empty
    // object field still names its kind and then type number 0. Content that is not a field comes
    // after the end mark but within the size: the string list adds a four-byte zero, the blob an
    // eight-byte length and its two bytes.
    const struct {
        const char* name;
        TObject* object;
        QByteArray bytes;
    } cases[] = {
        {"double 1.0", &real, Bytes({0x01, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x01, 0x00, 0x04, 0x01,
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, 0x00, 0x00})},
        {"object field holding none", &link, Bytes({0x01, 0x00, 0x07, 0x00, 0x00, 0x00, 0x01, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00})},
        {"empty string list without fields", &lines,
         Bytes({0x01, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {"memory stream after its field", &blob,
         Bytes({0x01, 0x00, 0x14, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 'a', 'b'})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(RecordBytes(c.object)), Hex(c.bytes));
    }
    // No object is just the type number 0; no size and no end mark follow.
    EXPECT_EQ(Hex(Written([](TNLBinWriter& w) { w.WriteObject(nullptr); })), Hex(Bytes({0x00, 0x00})));
}

TEST_F(TNLBinWriterValues, ValuesWithoutFieldsOfTheirOwnType)
{
    const TypeInfo* wide = TypeRegistry::Find(u"System.WideString");
    // 128 elements are the fewest that force the four-byte count inside a value.
    std::vector<int32_t> many(128, 0);
    // The first byte is the kind, and what follows depends on it. An extended takes ten bytes, the
    // eight of a double and two zeros. Currency is scaled by 10000, so 1.5 becomes 15000 or
    // 0x3A98. Enumerations, sets and arrays carry a type number after the kind; the enumeration
    // and the set then give their size in bytes. The static array of three words stores its byte
    // size 6 and the plain memory.
    const struct {
        const char* name;
        TValue value;
        QByteArray bytes;
    } cases[] = {
        {"empty string", TValue::FromString(QString()), Bytes({0x12, 0x00})},
        {"wide string", TValue::FromString(*wide, u"A"_s), Bytes({0x0B, 0x01, 0x41, 0x00})},
        {"extended", TValue::FromFloat(TypeRegistry::FloatTypeOf(TFloatType::ftExtended), -2.0),
         Bytes({0x04, 0x02, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0})},
        {"currency", TValue::FromFloat(TypeRegistry::FloatTypeOf(TFloatType::ftCurr), 1.5),
         Bytes({0x04, 0x04, 0x98, 0x3A, 0, 0, 0, 0, 0, 0})},
        {"comp", TValue::FromFloat(TypeRegistry::FloatTypeOf(TFloatType::ftComp), 3),
         Bytes({0x04, 0x03, 0x03, 0, 0, 0, 0, 0, 0, 0})},
        {"short string", TValue::FromString(*TypeRegistry::Find(u"System.ShortString"), u"ab"_s), Bytes({0x05, 0x02, 'a', 'b'})},
        {"byte", TValue::From(uint8_t(200)), Bytes({0x01, 0x01, 0xC8})},
        {"word", TValue::From(uint16_t(0x1234)), Bytes({0x01, 0x03, 0x34, 0x12})},
        {"cardinal", TValue::From(uint32_t(1)), Bytes({0x01, 0x05, 0x01, 0, 0, 0})},
        {"int64", TValue::From(int64_t(-1)), Bytes({0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"wide char", TValue::From(QChar(u'x')), Bytes({0x09, 'x', 0})},
        {"class reference", TValue::FromClass(&streamsample::TFlag::StaticType()), Bytes({0x13}) + Str(u"StreamSample.TFlag"_s)},
        {"no class", TValue::FromClass(nullptr), Bytes({0x13, 0x00})},
        {"enumeration", TValue::From(streamsample::TShade::Dark), Bytes({0x03, 0x01, 0x00, 0x01, 0x02})},
        {"set", TValue::From(streamsample::TShades{0b110}), Bytes({0x06, 0x01, 0x00, 0x01, 0x06})},
        {"unmanaged static array", TValue::From(streamsample::TTriple{{1, 2, 3}}),
         Bytes({0x0D, 0x01, 0x00, 0x06, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00})},
        {"dynamic array of 128", TValue::From(many), Bytes({0x11, 0x01, 0x00, 0xC0, 0x00, 0x00, 0x80, 0x01, 0x04})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = MemoryStream();
        TNLBinWriter w(s.get());
        w.WriteValue(c.value);
        // Only the beginning is compared, because the array of 128 lists no more than its header
        // and the start of its first element.
        EXPECT_EQ(Hex(s->data().left(c.bytes.size())), Hex(c.bytes));

        // Read back through a reader that knows the writer's types.
        s->seek(0);
        TNLBinReader r(s.get());
        // There is no file head to load the types from. Adding them in the writer's order gives
        // each the number that stands in the bytes.
        for (int i = 0; i < w.TypeDefList().GetCount(); ++i) {
            TNLTypeDef* def = r.TypeDefList().Add(w.TypeDefList().GetTypeDef(i)->QualifiedName());
            def->ResetRttiTypes();
        }
        TValue back;
        r.ReadValue(back, nullptr);
        // A value carries no overall size, so full consumption is the proof that reader and writer
        // agree on its length.
        EXPECT_EQ(r.BytesLeft(), 0);
        ASSERT_FALSE(back.IsEmpty());
        EXPECT_EQ(back.Kind(), c.value.Kind());
        // Values compare through the accessor for their kind. A kind that fits no branch, such as
        // a string, is held only to its kind and to full consumption.
        if (c.value.Kind() == TTypeKind::tkFloat)
            EXPECT_EQ(back.AsFloat(), c.value.AsFloat());
        else if (c.value.Kind() == TTypeKind::tkClassRef)
            EXPECT_EQ(back.AsClass(), c.value.AsClass());
        else if (c.value.Type()->IsOrdinal())
            EXPECT_EQ(back.AsOrdinal(), c.value.AsOrdinal());
    }
}

TEST_F(TNLBinWriterValues, StructuredValuesNestTheirElementsAndFieldsWithoutASize)
{
    const streamsample::TSpot spot{5, u"ab"_s};
    streamsample::TSpots spots;
    spots.push_back(spot);
    // field 1 (X): integer, 32-bit signed, 5; field 2 (Label): string "ab"; the end mark
    const QByteArray spotFields = Bytes({0x01, 0x00, 0x01, 0x04, 0x05, 0x00, 0x00, 0x00, 0x02, 0x00, 0x12, 0x02,
                                         0x61, 0x00, 0x62, 0x00, 0x00, 0x00});
    // A nested value has no size of its own; a record ends with the zero word after its fields.
    // Managed elements, like strings, cannot be stored as plain memory, so the number after the
    // array's type is the element count 2, not a byte size. In the array of records the array is
    // met first and gets type 1, its element type 2.
    const struct {
        const char* name;
        TValue value;
        QByteArray bytes;
        QStringList types;
    } cases[] = {
        {"record", TValue::From(spot), Bytes({0x0E, 0x01, 0x00}) + spotFields, {u"StreamSample.TSpot"_s}},
        {"static array of managed elements: the element count, then each as a value",
         TValue::From(streamsample::TNames{{u"x"_s, QString()}}),
         Bytes({0x0D, 0x01, 0x00, 0x02, 0x12, 0x01, 0x78, 0x00, 0x12, 0x00}), {u"StreamSample.TNames"_s}},
        {"dynamic array of records", TValue::From(spots), Bytes({0x11, 0x01, 0x00, 0x01, 0x0E, 0x02, 0x00}) + spotFields,
         {u"StreamSample.TSpots"_s, u"StreamSample.TSpot"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = MemoryStream();
        TNLBinWriter w(s.get());
        w.WriteValue(c.value);
        EXPECT_EQ(Hex(s->data()), Hex(c.bytes));
        // The order is compared too, because a type's place in this list is the number written
        // into the bytes.
        QStringList types;
        for (int i = 0; i < w.TypeDefList().GetCount(); ++i)
            types.append(w.TypeDefList().GetTypeDef(i)->QualifiedName());
        EXPECT_EQ(types, c.types);
    }
}

// Values held by the program are written from their storage and read back into it: the
// bytes are those of the boxed value, and only a stored value of exactly the target's type is
// taken in place (anything else is left, unread, to the ordinary way with its conversions).
TEST_F(TNLBinWriterValues, HeldValuesAreWrittenAsTheirValuesAndReadInPlaceOnlyAsTheirOwnType)
{
    // each value, and a default one of its type to read into
    double real = -2.5, realBack{};
    int32_t integer = -7, integerBack{};
    bool flag = true, flagBack{};
    QString text = u"Stutzen ä"_s, textBack;
    int64_t big = -1, bigBack{};
    uint8_t small = 200, smallBack{};
    std::vector<int32_t> numbers{1, -2, 3}, numbersBack;
    streamsample::TShade shade = streamsample::TShade::Dark, shadeBack{};
    streamsample::TShades shades{0b101}, shadesBack{};
    streamsample::TSpot spot{5, u"ab"_s}, spotBack{};
    QChar letter(u'x'), letterBack;
    // Storage and target are untyped pointers, so each must point to a variable of exactly the
    // type named beside it. The targets start out with default values, which differ from the
    // stored ones.
    const struct {
        const char* name;
        const TypeInfo& type;
        const void* storage;
        void* target;
        bool inPlace;
    } cases[] = {
        {"double", TypeOf<double>(), &real, &realBack, true},
        {"integer", TypeOf<int32_t>(), &integer, &integerBack, true},
        {"boolean", TypeOf<bool>(), &flag, &flagBack, true},
        {"string", TypeOf<QString>(), &text, &textBack, true},
        {"int64", TypeOf<int64_t>(), &big, &bigBack, true},
        {"byte", TypeOf<uint8_t>(), &small, &smallBack, true},
        {"dynamic array", TypeOf<std::vector<int32_t>>(), &numbers, &numbersBack, true},
        {"set", TypeOf<streamsample::TShades>(), &shades, &shadesBack, true},
        {"record", TypeOf<streamsample::TSpot>(), &spot, &spotBack, true},
        // checked against its range the ordinary way
        {"enumeration", TypeOf<streamsample::TShade>(), &shade, &shadeBack, false},
        {"wide char", TypeOf<QChar>(), &letter, &letterBack, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = MemoryStream();
        TNLBinWriter w(s.get());
        w.WriteValueOf(c.type, c.storage);
        // Boxing the same storage gives the reference, so the direct way may not differ from the
        // ordinary one by a single byte.
        const QByteArray boxed = Written([&](TNLBinWriter& b) { b.WriteValue(TValue::Make(c.type, c.storage).Canonical()); });
        EXPECT_EQ(Hex(s->data()), Hex(boxed));


        // Read back in a hook, where the reader works on the stream's bytes in place.
        streamsample::TProbe probe;
        // The hooks capture the loop's variables by reference, which works because saving and
        // loading both finish within this pass.
        probe.Save = [&](TNLBinWriter& b) { b.WriteValueOf(c.type, c.storage); };
        bool taken = false;
        // Starts at a value BytesLeft would not return, so a Load hook that was never called does
        // not look like a complete read.
        qint64 left = -1;
        probe.Load = [&](TNLBinReader& r) {
            const qint64 before = r.BytesLeft();
            taken = r.ReadValueInPlace(c.type, c.target, nullptr);
            left = r.BytesLeft();
            // A refusal must leave the position at the start of the value, because the ordinary
            // read begins again from its kind byte.
            if (!taken) {
                EXPECT_EQ(left, before) << "nothing read";
                TValue v;
                r.ReadValue(v, nullptr);
                // ASSERT_TRUE returns from this lambda only; the checks behind LoadBytes still
                // run.
                ASSERT_TRUE(v.TryExtractTo(c.type, c.target));
            }
        };
        // The probe is loaded into itself, so the Load hook set just above is the one that runs.
        TObject* back = &probe;
        LoadBytes(SaveBytes(&probe), back);
        EXPECT_EQ(taken, c.inPlace);
        // The target is known here only by its type description, so it is written once more and
        // its bytes are compared with the reference.
        EXPECT_EQ(Hex(Written([&](TNLBinWriter& b) { b.WriteValueOf(c.type, c.target); })), Hex(boxed));
    }
    // These comparisons do not go through the writer, so an error made alike in both directions
    // would still show.
    EXPECT_EQ(spotBack, spot);
    EXPECT_EQ(numbersBack, numbers);
    EXPECT_EQ(textBack, text);
}

TEST_F(TNLBinWriterValues, ReadingInPlaceLeavesAValueOfAnotherTypeAndKeepsOrReplacesAText)
{
    const int32_t four = 4;
    const streamsample::TSpot spot{5, u"ab"_s};
    const QString stored = u"Kammer"_s;
    streamsample::TProbe probe;
    // The Load hook has to take the values in this order: the integer, the record, then the text
    // three times, once for each target.
    probe.Save = [&](TNLBinWriter& w) {
        w.WriteValueOf(TypeOf<int32_t>(), &four);
        w.WriteValueOf(TypeOf<streamsample::TSpot>(), &spot);
        for (int i = 0; i < 3; ++i)
            w.WriteValueOf(TypeOf<QString>(), &stored);
    };
    QString same = u"Kammer"_s;
    // Remembers where the characters are stored, so that keeping the text can be told from
    // replacing it with an equal one.
    const QChar* sameData = same.constData();
    // Has six characters like the stored text, so comparing lengths alone would wrongly keep it.
    QString other = u"Kasten"_s;
    QString none;
    probe.Load = [&](TNLBinReader& r) {
        // an integer where a double is held, a record where a set is: nothing is read
        double real = 1.5;
        qint64 at = r.Position();
        // The stored integer is not converted here: the target keeps 1.5 and the position does not
        // move, so the caller can still read the value.
        EXPECT_FALSE(r.ReadValueInPlace(TypeOf<double>(), &real, nullptr));
        EXPECT_EQ(real, 1.5);
        EXPECT_EQ(r.Position(), at);
        TValue v;
        r.ReadValue(v, nullptr);
        EXPECT_EQ(v.AsFloat(), 4.0) << "the ordinary way converts it";
        streamsample::TShades shades{1};
        at = r.Position();
        EXPECT_FALSE(r.ReadValueInPlace(TypeOf<streamsample::TShades>(), &shades, nullptr));
        EXPECT_EQ(r.Position(), at);
        // Consumes the refused record; without this the text reads below would start in the middle
        // of it.
        r.ReadValue(v, nullptr);
        // a text is kept when the same one is there, replaced when another of its length is
        EXPECT_TRUE(r.ReadValueInPlace(TypeOf<QString>(), &same, nullptr));
        EXPECT_TRUE(r.ReadValueInPlace(TypeOf<QString>(), &other, nullptr));
        EXPECT_TRUE(r.ReadValueInPlace(TypeOf<QString>(), &none, nullptr));
        EXPECT_EQ(r.BytesLeft(), 0);
    };
    TObject* back = &probe;
    LoadBytes(SaveBytes(&probe), back);
    EXPECT_EQ(same, stored);
    // Equal storage shows that the matching text was left in place and not assigned anew.
    EXPECT_EQ(same.constData(), sameData);
    EXPECT_EQ(other, stored);
    EXPECT_EQ(none, stored);
}

TEST_F(TNLBinWriterValues, OtherKindsAreRefusedAfterTheKindByte)
{
    auto s = MemoryStream();
    TNLBinWriter w(s.get());
    try {
        // An empty value has kind 0. The kind byte goes out before it is checked, so the message
        // names position 1 and that byte stays in the stream.
        w.WriteValue(TValue());
        FAIL() << "no error";
    } catch (const ENLIOException& e) {
        EXPECT_EQ(U8(e.Message()), "Write Error: invalid Value.Kind (0) (1)");
    }
    EXPECT_EQ(Hex(s->data()), Hex(Bytes({0x00})));
}

} // namespace

} // namespace tnlbinwritertest
