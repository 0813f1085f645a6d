/*
 * Builds icon files byte by byte in memory and checks how they are loaded, searched, saved and
 * rejected. Dib and Png make the data of single images, and Ico puts a directory in front of them,
 * so a test can let a directory entry disagree with the image it points to. The expected values
 * follow from that layout: a 6-byte header, 16 bytes per directory entry, then the image data in
 * the same order. The last test reads the icon groups built into the program instead.
 */
#include "nlib/ui/TNLIconResource.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace {

// Appends the low 16 bits with the low byte first, so 0x1234 becomes 34 12. Higher bits are
// dropped.
void Put16(QByteArray& out, uint32_t v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}
// Low half first, which together with Put16 gives little-endian order: 1234 (0x04D2) becomes D2 04
// 00 00.
void Put32(QByteArray& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

/// A bitmap image as an icon stores it: header, colour bits, mask bits.
QByteArray Dib(int size, int bits, uint32_t sizeImage = 0, char fill = 'x')
{
    QByteArray out;
    Put32(out, 40);
    Put32(out, uint32_t(size));
    // The stored height counts the colour rows and the mask rows together, so a 16 pixel image
    // says 32.
    Put32(out, uint32_t(2 * size));
    Put16(out, 1);
    Put16(out, uint32_t(bits));
    Put32(out, 0);
    Put32(out, sizeImage);
    // The fields above take 24 bytes; these 16 complete the 40 that the header announces.
    out.append(QByteArray(16, '\0'));
    // Depths up to 8 bits have a colour table of 4 bytes per colour: 4 bits give 16 colours and 64
    // bytes. Deeper images have none.
    const int palette = bits <= 8 ? (1 << bits) * 4 : 0;
    // No row padding is added, which holds for the sizes used here because their colour rows
    // already fill whole 4-byte units (16 pixels at 4 bits are 8 bytes).
    out.append(QByteArray(palette + size * size * bits / 8, fill));
    // Mask rows have one bit per pixel and are padded to 4 bytes: a width of 16 takes 4 bytes per
    // row, 48 takes 8.
    out.append(QByteArray(((size + 31) / 32) * 4 * size, '\0'));
    return out;
}

QByteArray Png(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct Img {
    int EntrySize; // the directory's width and height byte
    int Bits;
    QByteArray Data;
};

// Writes the directory entries first and the data after them, so each offset must be known in
// advance. The values in EntrySize and Bits are written as given and are not checked against Data.
QByteArray Ico(const std::vector<Img>& images)
{
    QByteArray out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, uint32_t(images.size()));
    // The first image starts right behind the directory: with four images at 6 + 16 * 4 = 70.
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (const Img& i : images) {
        // One byte cannot hold 256, so images of that size are given as 0.
        out.append(char(i.EntrySize));
        out.append(char(i.EntrySize));
        out.append('\0');
        out.append('\0');
        Put16(out, 1);
        Put16(out, uint32_t(i.Bits));
        Put32(out, uint32_t(i.Data.size()));
        Put32(out, offset);
        offset += uint32_t(i.Data.size());
    }
    for (const Img& i : images)
        out.append(i.Data);
    return out;
}

TEST(TNLIconResource, ARoundTripKeepsEveryImagesData)
{
    // The depths are 8 and above because Ico writes a colour count of 0, while saving a 4-bit
    // image writes 16 and the final byte comparison would fail. The fill 'z' gives the last bitmap
    // contents of its own.
    const std::vector<Img> images{{16, 8, Dib(16, 8)}, {32, 32, Dib(32, 32)}, {0, 32, Png(256)}, {0, 32, Dib(256, 32, 0, 'z')}};
    TNLIconResource icon;
    ASSERT_TRUE(icon.LoadFromData(Ico(images)));
    ASSERT_EQ(icon.ImageCount(), 4);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"round.ico"_s);
    ASSERT_TRUE(icon.SaveToFile(file));
    TNLIconResource again;
    ASSERT_TRUE(again.LoadFromFile(file));
    ASSERT_EQ(again.ImageCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(again.GetImage(i).Buffer, images[size_t(i)].Data);
        EXPECT_EQ(again.GetImage(i).NumBytes, uint32_t(images[size_t(i)].Data.size()));
        EXPECT_EQ(again.GetImage(i).Width, icon.GetImage(i).Width);
        EXPECT_EQ(again.GetImage(i).Colors, icon.GetImage(i).Colors);
    }
    EXPECT_EQ(icon.SaveToData(), Ico(images)) << "the same bytes as the file read";
}

TEST(TNLIconResource, SizesComeFromTheImageWhereTheDirectorySaysZeroAndFromAPngHeader)
{
    TNLIconResource icon;
    // The third entry claims 48 while its PNG is 40 wide, so the expected 40 can only come from
    // the PNG header. The first two say 0 and get 256 from their data.
    ASSERT_TRUE(icon.LoadFromData(Ico({{0, 32, Dib(256, 32)}, {0, 32, Png(256)}, {48, 32, Png(40)}, {16, 4, Dib(16, 4)}})));
    struct Case {
        int Width, Height, Colors;
        bool IsPng;
    } cases[] = {{256, 256, 32, false}, {256, 256, 32, true}, {40, 40, 32, true}, {16, 16, 4, false}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TNLIconImage image = icon.GetImage(i);
        EXPECT_EQ(image.Width, cases[i].Width);
        EXPECT_EQ(image.Height, cases[i].Height);
        EXPECT_EQ(image.Colors, cases[i].Colors);
        EXPECT_EQ(image.IsPng, cases[i].IsPng);
    }
    EXPECT_EQ(icon.GetImage(4).Width, 0) << "outside the images an empty record";
}

TEST(TNLIconResource, ASavedBitmapHeaderHasNoImageSizeAndSmallDepthsAColourCount)
{
    TNLIconResource icon;
    ASSERT_TRUE(icon.LoadFromData(Ico({{16, 4, Dib(16, 4, 1234)}})));
    // Byte 8 is the colour count of the first entry: 6 bytes of file header plus 2 for width and
    // height. The image starts at 22, and its size field lies 20 bytes into the bitmap header.
    const QByteArray saved = icon.SaveToData();
    EXPECT_EQ(uchar(saved[8]), 16) << "2 to the power of 4";
    EXPECT_EQ(saved.mid(22 + 20, 4), QByteArray(4, '\0'));
    EXPECT_EQ(icon.GetImage(0).Info.SizeImage, 1234u) << "the image in memory keeps its field";
}

TEST(TNLIconResource, TheSearchTakesTheExactWidthElseTheWidestNarrowerOne)
{
    TNLIconResource icon;
    ASSERT_TRUE(icon.LoadFromData(Ico({{32, 32, Dib(32, 32)}, {16, 32, Dib(16, 32)}, {48, 32, Dib(48, 32)}, {32, 8, Dib(32, 8)}})));
    // Depth 0 accepts any depth. For 40 the widest narrower images are the two of width 32, and
    // the 32-bit one at index 0 wins over the 8-bit one at 3. For 8 nothing is narrower, so the
    // smallest image, index 1, is taken. With a depth given the width must match exactly: 40 at 32
    // bits finds nothing.
    struct Case {
        int Size;
        uint8_t Depth;
        int Index;
    } cases[] = {
        {40, 0, 0}, {64, 0, 2}, {8, 0, 1}, {16, 0, 1}, {32, 0, 0} /* deepest colours first */,
        {32, 8, 3}, {48, 32, 2}, {40, 32, -1}, {16, 8, -1}, {16, 24, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Size << " " << int(c.Depth));
        EXPECT_EQ(icon.FindIconImageIndex(c.Size, c.Depth), c.Index);
    }
    TNLIconResource empty;
    EXPECT_EQ(empty.FindIconImageIndex(32, 0), -1);
}

TEST(TNLIconResource, DamagedFilesGiveFalseAndNoImages)
{
    const QByteArray good = Ico({{16, 32, Dib(16, 32)}});
    // Returns a copy of the good file with some bytes overwritten in place, so each case differs
    // in one field. In the only entry the data size is at 6 + 8 and the offset at 6 + 12.
    auto with = [&](int at, const QByteArray& bytes) {
        QByteArray b = good;
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    QByteArray many;
    Put16(many, 0);
    Put16(many, 1);
    Put16(many, 33);
    // Long enough for 33 entries and more, so the file does not fail for being too short.
    many.append(QByteArray(33 * 16 + 4096, '\0'));
    QByteArray large;
    // Added to the offset 22 this wraps in 32 bits to 6, which would seem to lie inside the file.
    Put32(large, 0xFFFFFFF0u);
    QByteArray inside;
    Put32(inside, 4);
    QByteArray tiny;
    Put32(tiny, 10);
    struct Case {
        const char* Name;
        QByteArray Data;
    } cases[] = {
        {"empty", QByteArray()},
        {"short header", good.left(5)},
        {"type 2", with(2, QByteArray("\2\0", 2))},
        {"33 images", many},
        {"directory beyond the end", good.left(12)},
        {"image beyond the end", good.left(good.size() - 1)},
        {"huge size", with(6 + 8, large)},
        {"offset into the directory", with(6 + 12, inside)},
        {"image too short for its header", with(6 + 8, tiny)},
        {"size 0", with(6 + 8, QByteArray(4, '\0'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TNLIconResource icon;
        // A good image is loaded first, so the count of 0 below shows that a failed load also
        // discards what was there before.
        ASSERT_TRUE(icon.LoadFromData(good));
        EXPECT_FALSE(icon.LoadFromData(c.Data));
        EXPECT_EQ(icon.ImageCount(), 0);
    }
    TNLIconResource icon;
    EXPECT_FALSE(icon.LoadFromFile(u"/nonexistent/x.ico"_s));
}

TEST(TNLIconResource, TheProgramsResourcesHoldTheIconGroupsAndNothingIsRewritten)
{
    TNLIconResource icon;
    // Set before loading, because the pixmap read from Handle further down is wanted for the
    // images of this load.
    icon.SetCreateIconHandles(true);
    ASSERT_TRUE(icon.LoadFromResource(u"MAINICON"_s));
    ASSERT_EQ(icon.ImageCount(), 4);
    const int i64 = icon.FindIconImageIndex(64, 0);
    ASSERT_EQ(i64, 3);
    const QPixmap handle = icon.GetImage(i64).Handle;
    ASSERT_EQ(handle.size(), QSize(64, 64));
    EXPECT_EQ(handle.toImage().pixelColor(10, 10), QColor(0xFF, 0x80, 0x00));
    EXPECT_FALSE(icon.LoadFromResource(u"MISSING"_s));
    // A name that leads through a parent folder is refused even though it ends in an existing
    // group.
    EXPECT_FALSE(icon.LoadFromResource(u"../MAINICON"_s));
    EXPECT_FALSE(icon.SaveToResource(u"/usr/bin/korplan7"_s, u"MAINICON"_s));
}

} // namespace
