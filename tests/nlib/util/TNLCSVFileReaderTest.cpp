#include "TestSupport.h"
#include "nlib/util/TNLCSVFileReader.h"

#include "nlib/util/Exception.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace nlib;
using namespace Qt::StringLiterals;
using testfiles::WriteFile;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlcsvfilereadertest {

namespace {

using kp7test::MessageOf;

QStringList Row(const TNLCSVFileReader& r, int row)
{
    QStringList cells;
    for (int c = 0; c < r.ColCount(); ++c)
        cells << r.GetValue(row, c);
    return cells;
}

QStringList Names(const TNLCSVFileReader& r)
{
    QStringList names;
    for (int c = 0; c < r.ColCount(); ++c)
        names << r.GetColName(c);
    return names;
}

class CSVTest : public ::testing::Test {
protected:
    QString File(const QByteArray& bytes, const QString& name = u"data.csv"_s)
    {
        const QString fileName = m_dir.path() + u'/' + name;
        WriteFile(fileName, bytes);
        return fileName;
    }
    QTemporaryDir m_dir;
};

TEST(CSVSplitLine, QuotingAndSeparators)
{
    const struct {
        const char* line;
        QStringList fields;
    } cases[] = {
        {R"(a;"b;c";"d""e";)", {u"a"_s, u"b;c"_s, u"d\"e"_s, QString()}},
        {"", {}},
        {";", {QString(), QString()}},
        {";x", {QString(), u"x"_s}},
        {" a ;\tb", {u" a "_s, u"\tb"_s}},  // blanks and tabs are kept
        {R"("")", {QString()}},
        {R"("x"y;z)", {u"xy"_s, u"z"_s}},    // text after the closing quote stays with the field
        {R"("open;rest)", {u"open;rest"_s}}, // an unclosed quote takes the rest of the line
        {R"(a"b;c)", {u"a\"b"_s, u"c"_s}},   // a quote inside an unquoted field is a character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(TNLCSVFileReader::SplitLine(QString::fromUtf8(c.line)), c.fields);
    }
}

TEST_F(CSVTest, ChosenHeadersMapToTheirFieldsIgnoringCase)
{
    const TNLCSVFileReader r(File("VKZ;Nummer;MEH\r\nA;4711;Stk\r\n\r\nN;4712;m\r\n"), {u"NUMMER"_s, u"MEH"_s});
    EXPECT_EQ(Names(r), (QStringList{u"NUMMER"_s, u"MEH"_s}));
    ASSERT_EQ(r.RowCount(), 2); // the empty line gives no row
    EXPECT_EQ(Row(r, 0), (QStringList{u"4711"_s, u"Stk"_s}));
    EXPECT_EQ(Row(r, 1), (QStringList{u"4712"_s, u"m"_s}));
    EXPECT_EQ(r.GetColIndex(u"MEH"_s), 1);
    EXPECT_EQ(r.GetColIndex(u"meh"_s), -1);
    EXPECT_EQ(r.FindRow(u"NUMMER"_s, u"4712"_s), 1);
}

TEST_F(CSVTest, AllHeadersAndRowsWithoutHeader)
{
    const QString name = File("a;b;a\rx;y;z\n\n1;2;3;4\r\n");
    const TNLCSVFileReader withHeader(name, {});
    EXPECT_EQ(Names(withHeader), (QStringList{u"a"_s, u"b"_s, u"a"_s}));
    EXPECT_EQ(withHeader.GetColIndex(u"a"_s), 2); // the last of equal names
    ASSERT_EQ(withHeader.RowCount(), 2);
    EXPECT_EQ(Row(withHeader, 1), (QStringList{u"1"_s, u"2"_s, u"3"_s})); // extra fields are dropped

    const TNLCSVFileReader plain(name);
    EXPECT_EQ(Names(plain), (QStringList{u"Col1"_s, u"Col2"_s, u"Col3"_s}));
    ASSERT_EQ(plain.RowCount(), 3);
    EXPECT_EQ(Row(plain, 0), (QStringList{u"a"_s, u"b"_s, u"a"_s}));
}

TEST_F(CSVTest, EncodingsByByteOrderMark)
{
    const QString text = QString::fromUtf8("Größe;Maß\r\n12 €;„x“\r\n");
    QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
    for (const QChar ch : text) {
        utf16le += char(ch.unicode() & 0xFF);
        utf16le += char(ch.unicode() >> 8);
        utf16be += char(ch.unicode() >> 8);
        utf16be += char(ch.unicode() & 0xFF);
    }
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-16 LE", utf16le},
        {"UTF-16 BE", utf16be},
        {"ANSI", "Gr\xF6\xDF" "e;Ma\xDF\r\n12 \x80;\x84x\x93\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TNLCSVFileReader r(File(c.bytes), {});
        EXPECT_EQ(Names(r), (QStringList{QString::fromUtf8("Größe"), QString::fromUtf8("Maß")}));
        ASSERT_EQ(r.RowCount(), 1);
        EXPECT_EQ(Row(r, 0), (QStringList{QString::fromUtf8("12 €"), QString::fromUtf8("„x“")}));
    }
}

TEST_F(CSVTest, LoadingErrors)
{
    const QString missing = m_dir.path() + u"/missing.csv"_s;
    const QString empty = File(QByteArray(), u"empty.csv"_s);
    const QString bomOnly = File("\xEF\xBB\xBF", u"bom.csv"_s);
    const QString table = File("VKZ;NUMMER;MEH\r\nA;1;Stk\r\nB;2\r\n", u"table.csv"_s);
    const struct {
        const char* what;
        std::function<void()> load;
        QString message;
    } cases[] = {
        {"empty name", [] { TNLCSVFileReader r{QString()}; }, u"Der Dateiname ist leer"_s},
        {"missing file", [&] { TNLCSVFileReader r(missing); }, u"Die Datei\r\n\""_s + missing + u"\"\r\nexistiert nicht."_s},
        {"empty file", [&] { TNLCSVFileReader r(empty); }, u"Datei \""_s + empty + u"\" leer"_s},
        {"only a mark", [&] { TNLCSVFileReader r(bomOnly, {}); }, u"Datei \""_s + bomOnly + u"\" leer"_s},
        {"missing column", [&] { TNLCSVFileReader r(table, {u"VKZ"_s, u"PKZ"_s}); },
         u"Fehler in Datei \""_s + table + u"\". Spalte \"PKZ\" existiert nicht"_s},
        {"short line", [&] { TNLCSVFileReader r(table, {u"MEH"_s}); },
         QString::fromUtf8("Listenindex außerhalb des gültigen Bereichs (2)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MessageOf(c.load), c.message);
    }
    EXPECT_THROW(TNLCSVFileReader(table, {u"MEH"_s}), EListError);
    EXPECT_EQ(TNLCSVFileReader(table, {u"NUMMER"_s}).RowCount(), 2); // the short line has what this column needs
}

TEST_F(CSVTest, LinesFieldsAndTheFileAreBounded)
{
    const QByteArray header = "VKZ;NUMMER\r\n";
    const QByteArray fields1000 = QByteArray(999, ';');
    const QString semicolons = File(header + QByteArray(5 << 20, ';') + "\r\n", u"semikolon.csv"_s);
    const QString longText = File(header + "A;" + QByteArray(TNLCSVFileReader::MaxLineLength - 1, 'x') + "\r\n", u"lang.csv"_s);
    const QString wide = File(header + fields1000 + ";\r\n", u"breit.csv"_s);
    const QString large = File(header, u"gross.csv"_s);
    ASSERT_TRUE(QFile::resize(large, TNLCSVFileReader::MaxFileSize + 1)); // sparse
    const struct {
        const char* what;
        QString file;
        QString message;
    } refused[] = {
        {"a line of separators only", semicolons,
         u"Fehler in Datei \""_s + semicolons + u"\". Zeile 2 ist länger als 1048576 Zeichen"_s},
        {"a cell longer than a line may be", longText,
         u"Fehler in Datei \""_s + longText + u"\". Zeile 2 ist länger als 1048576 Zeichen"_s},
        {"one field too many", wide, u"Fehler in Datei \""_s + wide + u"\". Zeile 2 hat mehr als 1000 Felder"_s},
        {"a file too large", large, u"File \""_s + large + u"\" is larger than 268435456 bytes"_s},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MessageOf([&] { TNLCSVFileReader r(c.file, {u"NUMMER"_s}); }), c.message);
    }
    // Right at the bounds a file reads.
    const QString fits = File(header + "A;" + QByteArray(TNLCSVFileReader::MaxLineLength - 2, 'x') + "\r\n" + fields1000 + "\r\n",
                              u"passt.csv"_s);
    TNLCSVFileReader r(fits, {u"NUMMER"_s});
    ASSERT_EQ(r.RowCount(), 2);
    EXPECT_EQ(r.GetValue(0, 0).size(), TNLCSVFileReader::MaxLineLength - 2);
    EXPECT_EQ(TNLCSVFileReader::SplitLine(QString::fromLatin1(fields1000)).size(), 1000);
    EXPECT_EQ(MessageOf([&] { TNLCSVFileReader::SplitLine(QString::fromLatin1(fields1000 + ';')); }), u"Mehr als 1000 Felder"_s);
}

TEST_F(CSVTest, AFileHeldForWritingIsNotRead)
{
    const QString name = File("A;B\r\n1;2\r\n");
    {
        testfiles::LockingChild writer(name);
        ASSERT_TRUE(writer.Locked());
        EXPECT_THROW(TNLCSVFileReader(name, {}), EFOpenError);
    }
    EXPECT_EQ(TNLCSVFileReader(name, {}).RowCount(), 1);
    auto held = OpenFileStream(name, false, true); // exclusive even when only reading
    EXPECT_THROW(TNLCSVFileReader(name, {}), EFOpenError);
}

TEST_F(CSVTest, HeaderOnlyAndEmptyLinesGiveNoRows)
{
    const TNLCSVFileReader r(File("A;B\r\n\r\n\n"), {});
    EXPECT_EQ(r.ColCount(), 2);
    EXPECT_EQ(r.RowCount(), 0);
    EXPECT_EQ(r.FindRow(u"nope"_s, u"x"_s), -1); // nothing to look at, so no column is needed
}

TEST_F(CSVTest, FindRowIgnoresOnlyTheCaseOfAToZ)
{
    TNLCSVFileReader r(File(QString::fromUtf8("K;V\nx;abc\ny;ABC\nz;Äbc\n").toUtf8().prepend("\xEF\xBB\xBF")), {});
    EXPECT_EQ(r.FindRow(1, u"abc"_s), 0);
    EXPECT_EQ(r.FindRow(u"V"_s, u"aBc"_s), 0);
    EXPECT_EQ(r.FindRow(1, QString::fromUtf8("äbc")), -1);
    EXPECT_EQ(r.FindRow(1, QString::fromUtf8("Äbc")), 2);
    EXPECT_EQ(r.FindRow(1, u"ab"_s), -1);

    r.SetValue(0, 1, u"neu"_s);
    EXPECT_EQ(r.GetValue(0, 1), u"neu"_s);
    EXPECT_EQ(r.FindRow(1, u"ABC"_s), 1);

    // Index errors are programming errors; bad data (a column name that is not there) can
    // reach them, so they raise.
    EXPECT_THROW(r.FindRow(u"missing"_s, u"x"_s), EArgumentOutOfRange);
    EXPECT_THROW(r.GetValue(3, 0), EArgumentOutOfRange);
    EXPECT_THROW(r.GetValue(0, 2), EArgumentOutOfRange);
    EXPECT_THROW(r.SetValue(-1, 0, u"x"_s), EArgumentOutOfRange);
    EXPECT_THROW(r.GetColName(2), EArgumentOutOfRange);
}

} // namespace

} // namespace tnlcsvfilereadertest
