/*
 * Checks the DXF writer from the drawing model down to the bytes it saves. A TdxfFile is filled
 * through its Tables, Blocks and Entities, then read back as a line list from Lines(), as bytes
 * from a stream, as a saved file or as clipboard text. Golden files fix the complete output of two
 * drawings, while the other tests pick out single group codes, handles and number formats. Some
 * drawings also go to DumpDxf, which writes them out only when its environment variable is set.
 */
#include <gtest/gtest.h>

#include "DxfDump.h"
#include "GoldenFile.h"

#include "nlib/core/INLClipboard.h"
#include "nlib/graphics/NLib5DXF.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <string>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

// Saves into memory, so that the exact bytes, line ends and code page included, can be compared
// without a file on disk.
QByteArray Saved(TdxfFile& file)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    file.SaveToStream(buffer);
    return buffer.data();
}

// A golden file that cannot be opened is reported here, and the empty result then fails the
// caller's comparison as well.
QByteArray GoldenBytes(const QString& name)
{
    QFile in(kp7test::SourcePath(u"tests/nlib/graphics/"_s + name));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << name.toStdString();
    return in.readAll();
}

/// The value lines that follow each group code line with that code.
QStringList Values(const QStringList& lines, int code)
{
    QStringList out;
    // Group codes are matched as text in a field of three characters, so 5 is looked up as two
    // spaces and a 5.
    const QString c = QString::number(code).rightJustified(3, u' ');
    // Lines alternate between code and value. Stepping by two keeps a value that happens to look
    // like a code from being matched, and the bound skips a last code without a value.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i] == c)
            out.append(lines[i + 1]);
    return out;
}

// One line inside a block, one directly among the entities, and an insert that refers to the block
// by its name. Two tests share this drawing, so a change here also changes what
// DxfWorkedExample.golden must hold.
void FillWorkedExample(TdxfFile& file)
{
    TdxfBlock* block = file.Blocks()->AddBlock(u"0"_s, u"Blk1"_s, 0, 0, 0);
    block->AddLine(u"L1"_s, 0, 0, 100, 0);
    file.Entities()->AddLine(u"0"_s, TNLPoint2d(0, 50), TNLPoint2d(100, 50));
    file.Entities()->AddInsert(u"0"_s, u"Blk1"_s, 0, 0, 0);
}

TEST(TdxfFile, TheEmptyFileAndTheWorkedExampleMatchTheirGoldenTextsByteForByte)
{
    TdxfFile empty;
    const QByteArray emptyBytes = Saved(empty);
    EXPECT_EQ(emptyBytes, GoldenBytes(u"DxfEmpty.golden"_s));
    EXPECT_TRUE(emptyBytes.endsWith("EOF\r\n")) << "the last line ends with CR LF too";
    kp7test::DumpDxf(u"empty"_s, empty);

    TdxfFile example;
    FillWorkedExample(example);
    EXPECT_EQ(Saved(example), GoldenBytes(u"DxfWorkedExample.golden"_s));
    kp7test::DumpDxf(u"worked-example"_s, example);

    // The file and the clipboard get the same text.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"example.dxf"_s);
    example.SaveToFile(path);
    example.SaveToFile(path); // overwritten, not appended
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), GoldenBytes(u"DxfWorkedExample.golden"_s));

    // The clipboard is a local object registered by address, so it has to be unregistered before
    // the test returns. Its text must be read afterwards from the object itself, not through the
    // global clipboard.
    TNLMemoryClipboard clipboard;
    SetClipboard(&clipboard);
    example.CopyToClipboard();
    SetClipboard(nullptr);
    EXPECT_EQ(clipboard.Text().toLatin1(), GoldenBytes(u"DxfWorkedExample.golden"_s));
}

TEST(TdxfFile, AFileThatCannotBeWrittenIsReportedAndNothingIsReplaced)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder stands where the drawing should go: it stays, and the one text of the writers
    // tells why.
    const QString target = dir.filePath(u"zeichnung.dxf"_s);
    ASSERT_TRUE(QDir().mkpath(target));
    TdxfFile example;
    FillWorkedExample(example);
    try {
        example.SaveToFile(target);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        // Only the start of the message is fixed, with the full target path in it; the reason that
        // follows is left open.
        EXPECT_TRUE(e.Message().startsWith(u"Datei \""_s + target + u"\" kann nicht erstellt werden. "_s))
            << e.Message().toStdString();
    }
    EXPECT_TRUE(QFileInfo(target).isDir());
    // The filter lists files only, so the folder standing at the target does not count.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << "no temporary file left";
}

TEST(TdxfFile, LayerNamesAreWrittenInTheAnsiCodePage)
{
    TdxfFile file;
    file.Tables()->Layers()->AddLayer(u"Höhe"_s);
    const QByteArray bytes = Saved(file);
    // In cp1252 the letter ö is the single byte F6, where UTF-8 would take the two bytes C3 B6.
    // The surrounding line ends make sure that the name fills its whole line.
    EXPECT_TRUE(bytes.contains("\r\nH\xF6he\r\n")) << "cp1252, no UTF-8";
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
}

// Reals never take the user's decimal separator: neither the program's format settings nor
// the C library's locale reach the file.
TEST(TdxfFile, RealsAreWrittenWithAPointUnderGermanSettings)
{
    TdxfFile file;
    file.SetRect(TNLRect2d(0.5, 50.25, 100.75, -1.5));
    file.Entities()->AddLine(u"0"_s, 1.125, 2.5, 3.0, 4.0);
    const QByteArray plain = Saved(file);
    EXPECT_TRUE(plain.contains("\r\n1.12500000\r\n"));

    // The format settings are shared by the whole program, so they are put back right after the
    // save, before the result is compared.
    const TFormatSettings saved = DefaultFormatSettings();
    TFormatSettings german = saved;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    SetDefaultFormatSettings(german);
    const QByteArray underSettings = Saved(file);
    SetDefaultFormatSettings(saved);
    EXPECT_EQ(underSettings, plain);

    // The returned pointer refers to storage that a later setlocale call may overwrite, so the
    // name is copied into a string before the locale changes.
    const std::string oldLocale = std::setlocale(LC_ALL, nullptr);
    // A failed call leaves the locale as it was, so the test can skip here without restoring
    // anything.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 missing (scripts/setup generates it)";
    // The probe must be formatted while the German locale is set. Without it, a locale that had no
    // effect would let the comparison pass and prove nothing.
    char probe[32];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    const QByteArray underLocale = Saved(file);
    std::setlocale(LC_ALL, oldLocale.c_str());
    EXPECT_STREQ(probe, "1,5") << "the locale is in force";
    EXPECT_EQ(underLocale, plain);
    EXPECT_EQ(DefaultFormatSettings().DecimalSeparator, saved.DecimalSeparator) << "the settings are left alone";
}

TEST(TdxfFile, HandlesCountInUpperCaseHexFrom76AndStartAgainOnEverySave)
{
    TdxfFile file;
    for (int i = 0; i < 43; ++i) // handles 76 … A0
        file.Entities()->AddLine(u"0"_s, i, 0, i, 1);
    // Hex 76 is 118, so index 9 is 127 or 7F, index 41 is 159 or 9F, and index 42 is 160 or A0.
    // These spots cover the first hex letter and the carry into the upper digit.
    const QStringList handles = Values(file.Lines(), 5);
    ASSERT_EQ(handles.size(), 43);
    EXPECT_EQ(handles.first(), u"76"_s);
    EXPECT_EQ(handles[1], u"77"_s);
    EXPECT_EQ(handles[9], u"7F"_s);
    EXPECT_EQ(handles[41], u"9F"_s);
    EXPECT_EQ(handles[42], u"A0"_s);
    EXPECT_EQ(Values(file.Lines(), 5), handles) << "a second save gets the same handles";
    EXPECT_EQ(Saved(file), Saved(file));
    kp7test::DumpDxf(u"handles"_s, file);
}

TEST(TdxfFile, LayersRectAndPolylines)
{
    TdxfFile file;
    TdxfLayer* off = file.Tables()->Layers()->AddLayer(u"Aus"_s);
    // A layer that is off shows as a negative colour number: the 7 of this layer is written as -7.
    off->Enabled = false;
    TdxfLayer* locked = file.Tables()->Layers()->AddLayer(u"Fest"_s);
    // Locked contributes 4 and frozen 1, which gives the 5 expected under code 70 below.
    locked->Flags = LayerFlagBit(TLayerFlag::lfLocked) | LayerFlagBit(TLayerFlag::lfFrozen);
    locked->ColorNo = 1;
    locked->LineTypeName = u"CENTER"_s;
    file.SetRect(TNLRect2d(0, 50, 100, 0));
    file.Entities()->AddPolyline(u"P"_s, std::vector<TNLPoint2d>{{1, 2}, {3, 4}, {5, 6}});

    const QStringList lines = file.Lines();
    // The first six names under code 2 come before the layers and are skipped. Layer 0 is present
    // without being added and comes first, followed by the added layers in their order.
    EXPECT_EQ(Values(lines, 2).mid(6, 3), (QStringList{u"0"_s, u"Aus"_s, u"Fest"_s})) << "layer names";
    EXPECT_EQ(Values(lines, 62), (QStringList{u"     7"_s, u"    -7"_s, u"     1"_s}));
    // The first four values under code 70 stand before the layer flags and are skipped.
    EXPECT_EQ(Values(lines, 70).mid(4), (QStringList{u"     0"_s, u"     0"_s, u"     5"_s}));

    // Extents and limits: minimum (Left, Bottom), maximum (Right, Top).
    const qsizetype extmin = lines.indexOf(u"$EXTMIN"_s);
    ASSERT_GT(extmin, 0);
    // Sixteen lines cover both extents, at six lines each, and the first four lines of $LIMMIN, so
    // the order of the header entries is checked too.
    EXPECT_EQ(lines.mid(extmin, 16),
              (QStringList{u"$EXTMIN"_s, u" 10"_s, u"0.00000000"_s, u" 20"_s, u"0.00000000"_s, u"  9"_s,
                           u"$EXTMAX"_s, u" 10"_s, u"100.00000000"_s, u" 20"_s, u"50.00000000"_s, u"  9"_s,
                           u"$LIMMIN"_s, u" 10"_s, u"0.00000000"_s, u" 20"_s}));
    const qsizetype limmax = lines.indexOf(u"$LIMMAX"_s);
    EXPECT_EQ(lines.mid(limmax + 1, 4), (QStringList{u" 10"_s, u"100.00000000"_s, u" 20"_s, u"50.00000000"_s}));

    // POLYLINE with its first vertex as its own point, three VERTEX entries and SEQEND.
    const qsizetype poly = lines.indexOf(u"POLYLINE"_s);
    ASSERT_GT(poly, 0);
    // Each part takes a handle of its own: 76 for the polyline, 77 to 79 for the vertices and 7A
    // for SEQEND. The layer name is repeated on each part as well.
    const QStringList expected{
        u"POLYLINE"_s, u"  5"_s, u"76"_s, u"  8"_s, u"P"_s, u" 66"_s, u"     1"_s,
        u" 10"_s, u"1.00000000"_s, u" 20"_s, u"2.00000000"_s, u" 30"_s, u"0.00000000"_s,
        u"  0"_s, u"VERTEX"_s, u"  5"_s, u"77"_s, u"  8"_s, u"P"_s,
        u" 10"_s, u"1.00000000"_s, u" 20"_s, u"2.00000000"_s, u" 30"_s, u"0.00000000"_s,
        u"  0"_s, u"VERTEX"_s, u"  5"_s, u"78"_s, u"  8"_s, u"P"_s,
        u" 10"_s, u"3.00000000"_s, u" 20"_s, u"4.00000000"_s, u" 30"_s, u"0.00000000"_s,
        u"  0"_s, u"VERTEX"_s, u"  5"_s, u"79"_s, u"  8"_s, u"P"_s,
        u" 10"_s, u"5.00000000"_s, u" 20"_s, u"6.00000000"_s, u" 30"_s, u"0.00000000"_s,
        u"  0"_s, u"SEQEND"_s, u"  5"_s, u"7A"_s, u"  8"_s, u"P"_s, u"  0"_s, u"ENDSEC"_s};
    EXPECT_EQ(lines.mid(poly, expected.size()), expected);
    kp7test::DumpDxf(u"layers-polyline"_s, file);
}

TEST(TdxfWriter, PointIndexOutsideZeroToSevenFailsWithAnAssertion)
{
    TdxfWriter writer;
    // The point index is added to the base code, so 7 gives code 17 for X. Three coordinates make
    // three pairs of code and value, six lines in all.
    writer.Punkt(7, 1, 2, 3);
    EXPECT_EQ(writer.Strings().first(), u" 17"_s);
    EXPECT_THROW(writer.Punkt(8, 0, 0), EAssertionFailed);
    EXPECT_THROW(writer.Punkt(-1, 0, 0, 0), EAssertionFailed);
    // Still the six lines of the first call: the index is checked before anything is written.
    EXPECT_EQ(writer.Strings().size(), 6);
    // Reals have eight decimals, and a negative value that rounds to zero keeps its sign.
    EXPECT_EQ(DxfReal(-0.000000004), u"-0.00000000"_s);
    EXPECT_EQ(DxfReal(123456789.123456789), u"123456789.12345679"_s);
}

TEST(TdxfBlocks, DestroyBlockRemovesAndClears)
{
    TdxfFile file;
    TdxfBlock* a = file.Blocks()->AddBlock(u"0"_s, u"A"_s, 0, 0, 0);
    TdxfBlock* b = file.Blocks()->AddBlock(u"0"_s, u"B"_s, 0, 0, 0);
    // The caller's pointer is set to null as well, so it cannot be left pointing at the destroyed
    // block. The block behind it moves up to index 0.
    file.Blocks()->DestroyBlock(a);
    EXPECT_EQ(a, nullptr);
    ASSERT_EQ(file.Blocks()->Count(), 1);
    EXPECT_EQ(file.Blocks()->GetBlock(0), b);
}

} // namespace
