/*
 * Feeds TNLBinReader with hand-made or deliberately damaged bytes and checks the exact error text,
 * including the stream position at its end. The cases climb from primitives and blocks to the
 * system header and then to whole file heads, which FileHead assembles with TNLBinWriter.
 * ReadError runs one read on fresh bytes and turns an ENLIOException into its message, so valid
 * and damaged input share one table. Reading a head goes in order: system header, optional
 * application header, type table, optional block 30, data.
 */
#include <gtest/gtest.h>

#include "BinStreamTestUtils.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLTypeDefList.h"

#include <functional>

using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlbinreadertest {

using namespace nlib::test;
using namespace Qt::StringLiterals;

namespace {

/// The message of the ENLIOException `read` raises on `bytes`, or "" when it raises none.
std::string ReadError(const QByteArray& bytes, const std::function<void(TNLBinReader&)>& read)
{
    // Declared ahead of the reader, which works on the raw pointer, so the stream is destroyed
    // after it.
    auto s = MemoryStream(bytes);
    TNLBinReader r(s.get());
    try {
        // Only ENLIOException becomes a result; another exception leaves the helper and fails the
        // test.
        read(r);
    } catch (const ENLIOException& e) {
        return U8(e.Message());
    }
    return {};
}

TEST(TNLBinReader, DamagedPrimitivesFailWithReadErrorsAndPositions)
{
    // The last number in each message is the position where the check failed. A string count of 5
    // needs ten bytes, so it is refused at position 1, right after the count, before characters
    // are read. Four 0xFF bytes are the largest count: without the two top bits they give
    // 1073741823. In the four-byte count cut short, the first byte is already consumed, hence
    // three needed and one left at position 1.
    const struct {
        const char* name;
        QByteArray bytes;
        std::function<void(TNLBinReader&)> read;
        const char* error;
    } cases[] = {
        {"string count beyond the data", Bytes({0x05, 0x41, 0x00}), [](TNLBinReader& r) { r.ReadString(); },
         "Read Error: invalid Count 5 (2 bytes left) (1)"},
        {"largest count with nothing behind", Bytes({0xFF, 0xFF, 0xFF, 0xFF}), [](TNLBinReader& r) { r.ReadAnsiString(); },
         "Read Error: invalid Count 1073741823 (0 bytes left) (4)"},
        {"four-byte count cut short", Bytes({0xC0, 0x00}), [](TNLBinReader& r) { r.ReadCount(); },
         "Read Error: Unexpected end of data (3 bytes needed, 1 left) (1)"},
        {"short number", Bytes({0x01, 0x02}), [](TNLBinReader& r) { r.ReadLongint(); },
         "Read Error: Unexpected end of data (4 bytes needed, 2 left) (0)"},
        {"block larger than the stream", Bytes({0x10, 0, 0, 0, 1, 2}), [](TNLBinReader& r) { r.BeginBlock(); },
         "Read Error: Sizecheck Error Pos=4 Size=16 (4)"},
        {"read across the end of a block", Bytes({0x01, 0, 0, 0, 0xAA, 0xBB}),
         [](TNLBinReader& r) {
             // The block declares one byte, although two follow in the stream. The word must fail
             // at the block's end and not take a byte that lies behind it.
             r.BeginBlock();
             r.ReadWord();
         },
         "Read Error: Unexpected end of data (2 bytes needed, 1 left) (4)"},
        {"block not consumed", Bytes({0x02, 0, 0, 0, 1, 2}),
         [](TNLBinReader& r) {
             r.BeginBlock();
             r.ReadByte();
             // A block has to be consumed completely before it is closed. Its content starts at 4
             // with size 2, but reading stopped at 5.
             r.EndBlock();
         },
         "Read Error: Sizecheck Error Pos=4 Size=2 (5)"},
        {"negative stream size", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
         [](TNLBinReader& r) { r.ReadStream(nullptr); }, "Read Error: invalid Count -1 (0 bytes left) (8)"},
        {"stream size beyond the data", Bytes({0x09, 0, 0, 0, 0, 0, 0, 0, 1}),
         [](TNLBinReader& r) { r.ReadStream(nullptr); }, "Read Error: invalid Count 9 (1 bytes left) (8)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadError(c.bytes, c.read), c.error);
    }
}

TEST(TNLBinReader, CountReadsTheFourByteFormWheneverTheTopBitIsSet)
{
    // The first byte has only its top bit set, where the writer sets the top two. Without the flag
    // bits 80 00 01 00 gives 256, and the following 05 is a one-byte count again.
    auto s = MemoryStream(Bytes({0x80, 0x00, 0x01, 0x00, 0x05}));
    TNLBinReader r(s.get());
    // With the argument 0 the count of 256 is accepted although a single byte is left behind it.
    EXPECT_EQ(r.ReadCount(0), 256u);
    EXPECT_EQ(r.ReadCount(0), 5u);
}

QByteArray SystemHeaderBytes()
{
    // Nineteen bytes: tag 10 at offset 0, size 13 at 2, the ident "NLib" in UTF-16 at 6, four
    // version bytes at 14 and the option byte at 18. The offsets in the cases below refer to this
    // layout.
    return Bytes({0x0A, 0x00, 0x0D, 0x00, 0x00, 0x00, 0x4E, 0x00, 0x4C, 0x00, 0x69, 0x00, 0x62, 0x00, 0x05, 0x00,
                  0x00, 0x00, 0x00});
}

TEST(TNLBinReader, SystemHeaderChecksAndHeaderTest)
{
    // Tag and size are checked as soon as they are read, so they fail at 2 and 6; ident and
    // version are checked once the whole header is in, so both fail at 19. The stream cut to 10
    // bytes has 4 left at position 6, too few for the 13 declared. CheckHeader returns false for
    // the damaged headers, and also for the compressed option, which ReadSystemHeader accepts.
    const struct {
        const char* name;
        int offset;  // byte changed, -1 none
        int value;
        int cutTo;   // length of the stream, -1 whole
        const char* readError;
        bool checkHeader;
    } cases[] = {
        {"valid", -1, 0, -1, "", true},
        {"wrong tag", 0, 11, -1, "Read Error: invalid Tag ID (11) \"SystemHeader\" . (2)", false},
        {"wrong size", 2, 12, -1, "Read Error: invalid Dataformat \"Systemheader.Size\". (6)", false},
        {"wrong ident", 6, 'X', -1, "Read Error: invalid Dataformat \"Systemheader.Ident\". (19)", false},
        {"major version 6", 14, 6, -1, "Read Error: invalid Dataformat \"Systemheader.Version.Maior<>5\". (19)", false},
        {"minor version parts are not checked", 15, 7, -1, "", true},
        {"compressed option", 18, 1, -1, "", false},
        {"cut short", -1, 0, 10, "Read Error: Sizecheck Error Pos=6 Size=13 (6)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = SystemHeaderBytes();
        if (c.offset >= 0)
            bytes[c.offset] = static_cast<char>(c.value);
        if (c.cutTo >= 0)
            bytes.truncate(c.cutTo);
        EXPECT_EQ(ReadError(bytes, [](TNLBinReader& r) { r.ReadSystemHeader(r.Stream()); }), c.readError);

        // The test starts at the current position and leaves it there.
        auto s = MemoryStream(Bytes({0x99, 0x99}) + bytes);
        s->seek(2);
        // Two foreign bytes stand in front, so a test that rewound to the start of the stream
        // would miss the valid header.
        EXPECT_EQ(TNLBinReader::CheckHeader(s.get()), c.checkHeader);
        EXPECT_EQ(s->pos(), 2);
    }
}

/// A file head: system header, optional application header of `applSize` bytes with the given
/// minor version, a type table of two types, then `reserved` (-1: no block 30, else its size)
/// and an empty data block.
QByteArray FileHead(int reserved, int applSize = -1, uint16_t applMinor = 0)
{
    auto s = MemoryStream();
    TNLBinWriter w(s.get());
    w.WriteSystemHeader(s.get());
    if (applSize >= 0) {
        w.WriteTag(11);
        w.WriteLongword(uint32_t(applSize));
        QByteArray header(applSize, '\0');
        // The version bytes lie at 66 to 69, so a shorter header leaves them out and avoids
        // writing past the array. Major version 3 goes to 66, and the minor version to 68 and 69,
        // low byte first.
        if (applSize >= 70) {
            header[66] = 3;
            header[68] = char(applMinor & 0xFF);
            header[69] = char(applMinor >> 8);
        }
        w.WriteBuffer(header.constData(), header.size());
    }
    w.WriteTag(20);
    // The table holds 61 bytes: the type count 1, "Unit.TFoo" 19, its field count 1, "FA" and "FB"
    // 5 each, "System.Boolean" 29 and its field count 1. Tests rely on these sizes for their
    // positions.
    w.BeginBlock();
    w.WriteCount(2);
    w.WriteString(u"Unit.TFoo");
    w.WriteCount(2);
    w.WriteString(u"FA");
    w.WriteString(u"FB");
    w.WriteString(u"System.Boolean");
    w.WriteCount(0);
    w.EndBlock();
    if (reserved >= 0) {
        w.WriteTag(30);
        w.WriteLongword(uint32_t(reserved));
        for (int i = 0; i < reserved; ++i)
            w.WriteByte(0);
    }
    w.WriteTag(40);
    // The data block is two bytes long and holds the word 0, which is how the writer stores a
    // missing object.
    w.WriteLongword(2);
    w.WriteWord(0);
    return s->data();
}

TEST(TNLBinReader, TypeTableAndReservedBlock)
{
    // system header 19, tag and size 6, table 61, tag and size 6: block 30 content starts at 92
    const struct {
        const char* name;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"no reserved block", FileHead(-1), ""},
        {"empty reserved block", FileHead(0), ""},
        {"reserved block with content", FileHead(1), "Read Error: Sizecheck Error Pos=92 Size=1 (92)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = MemoryStream(c.bytes);
        TNLBinReader r(s.get());
        try {
            r.LoadOnlyTypeDef();
            // Reached only when nothing was raised, so a case that expects an error fails here.
            EXPECT_STREQ(c.error, "");
            const TNLTypeDefList& list = r.TypeDefList();
            ASSERT_EQ(list.GetCount(), 2);
            // Type and field IDs start at 1 in table order. An ID outside the table, such as 0 or
            // 3 with two entries, gives null instead of an error.
            const TNLTypeDef* foo = list.GetTypeDefByID(1);
            EXPECT_EQ(foo->QualifiedName(), u"Unit.TFoo"_s);
            ASSERT_EQ(foo->GetFieldCount(), 2);
            EXPECT_EQ(foo->GetFieldDefByID(2)->Name(), u"FB"_s);
            EXPECT_EQ(foo->GetFieldDefByID(3), nullptr);
            EXPECT_EQ(list.GetTypeDefByID(2)->GetFieldCount(), 0);
            EXPECT_EQ(list.GetTypeDefByID(0), nullptr);
            EXPECT_EQ(list.GetTypeDefByID(3), nullptr);
            EXPECT_EQ(list.Find(u"System.Boolean"), list.GetTypeDefByID(2));
            EXPECT_EQ(r.MinorVersion(), 0);
        } catch (const ENLIOException& e) {
            EXPECT_EQ(U8(e.Message()), c.error);
        }
    }
}

TEST(TNLBinReader, DamagedTypeTableFailsBeforeAllocating)
{
    // The type count stands at offset 25, after 19 bytes of system header and 6 of tag and size.
    // The bytes behind it, the length 9 and the "U" of the first name, become part of the altered
    // count.
    QByteArray bytes = FileHead(-1);
    bytes[25] = char(0x80);  // the type count takes the 4-byte form: 0x095500 types in 57 bytes
    EXPECT_EQ(ReadError(bytes, [](TNLBinReader& r) { r.LoadOnlyTypeDef(); }),
              "Read Error: invalid Count 611584 (57 bytes left) (29)");
}

TEST(TNLBinReader, ApplicationHeaderSizeAndMinorVersionLimit)
{
    // One byte less than the accepted 118. Position 25 is 19 bytes of system header plus tag and
    // size, so the header's content has not been read yet.
    EXPECT_EQ(ReadError(FileHead(-1, 117), [](TNLBinReader& r) { r.LoadOnlyTypeDef(); }),
              "Read Error: invalid Dataformat \"Applicationheader.Size\". (25)");

    auto s = MemoryStream(FileHead(-1, 118, 4));
    // The second argument is the highest minor version the reader accepts, so version 4 still
    // loads with a limit of 4.
    TNLBinReader atLimit(s.get(), 4);
    atLimit.LoadOnlyTypeDef();
    EXPECT_EQ(atLimit.MinorVersion(), 4);
    EXPECT_EQ(atLimit.ApplHeader().Version.Parts[0], 3);

    // The same stream is read again from its start, this time with a limit below the stored
    // version.
    s->seek(0);
    TNLBinReader below(s.get(), 3);
    try {
        below.LoadOnlyTypeDef();
        FAIL() << "no error";
    } catch (const ENLIOException&) {
        // This handler stands ahead of the general one so that a stream error cannot pass for the
        // version refusal.
        FAIL() << "the version refusal is not a stream error";
    } catch (const Exception& e) {
        EXPECT_EQ(U8(e.Message()), std::string("Datei wurde mit einer neueren Programmversion erstellt.\r\n"
                                                 "Bitte führen Sie ein Programm-Update auf die Version \r\n3.4.x.x durch."));
        // The refusal comes before the type table is read, so no types are left behind.
        EXPECT_EQ(below.TypeDefList().GetCount(), 0);
    }
}

} // namespace

} // namespace tnlbinreadertest
