#include <gtest/gtest.h>

#include "BinStreamTestUtils.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"

#include <functional>

using namespace nlib;
using namespace nlib::test;
using namespace Qt::StringLiterals;

namespace {

QByteArray Written(const std::function<void(TNLBinWriter&)>& write)
{
    auto s = MemoryStream();
    TNLBinWriter w(s.get());
    write(w);
    return s->data();
}

TEST(TNLBinWriter, CountsTakeOneByteBelow128ElseFourBigEndianWithTopBitsSet)
{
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
        w.WriteCount(1u << 30);
        FAIL() << "no error";
    } catch (const ENLIOException& e) {
        EXPECT_EQ(U8(e.Message()), "Write Error: Count too large (1073741824) (0)");
    }
}

TEST(TNLBinWriter, StringsAreACountOfUtf16UnitsThenTheUnits)
{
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
    EXPECT_EQ(bytes.size(), 4 + 256);
}

TEST(TNLBinWriter, PrimitivesHaveTheirFixedWidthsLittleEndian)
{
    const QByteArray bytes = Written([](TNLBinWriter& w) {
        w.WriteBoolean(true);
        w.WriteShortint(-2);
        w.WriteWordBool(true);
        w.WriteSmallint(-3);
        w.WriteChar(QChar(0x20AC));
        w.WriteLongint(-4);
        w.WriteLongword(0x01020304);
        w.WriteSingle(1.5f);
        w.WriteInt64(-5);
        w.WriteDouble(1.0);
        w.WriteExtended(-2.0);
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
    EXPECT_EQ(r.BytesLeft(), 0);
}

TEST(TNLBinWriter, NestedBlocksGetTheirSizesBackPatched)
{
    const QByteArray bytes = Written([](TNLBinWriter& w) {
        w.WriteTag(40);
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
    const char16_t* states[] = {u"[]", u"[biosCompressed]", u"[biosEncrypted]", u"[biosCompressed, biosEncrypted]", u""};
    for (uint8_t o = 0; o < 5; ++o)
        EXPECT_EQ(TNLBinIOSystemHeader::Create(o).StatesText(), QString::fromUtf16(states[o]));
}

TEST(TNLBinWriter, StreamIsAnEightByteSizeThenTheBytesFromTheStart)
{
    auto source = MemoryStream(QByteArray("xyz"));
    source->seek(2);
    const QByteArray bytes = Written([&](TNLBinWriter& w) {
        w.WriteStream(source.get());
        w.WriteStream(nullptr);
    });
    EXPECT_EQ(Hex(bytes), Hex(Bytes({3, 0, 0, 0, 0, 0, 0, 0, 'x', 'y', 'z', 0, 0, 0, 0, 0, 0, 0, 0})));
    EXPECT_EQ(source->pos(), 0);

    auto in = MemoryStream(bytes + Bytes({0x77}));
    TNLBinReader r(in.get());
    auto target = MemoryStream(QByteArray("old content"));
    target->seek(5);
    r.ReadStream(target.get());
    EXPECT_EQ(target->data(), QByteArray("xyz"));
    EXPECT_EQ(target->pos(), 0);
    r.ReadStream(nullptr);
    EXPECT_EQ(r.ReadByte(), 0x77);
}

} // namespace
