/*
 * Imports semicolon-separated article and long-text files and checks the articles, searches and
 * data sheets that result. A fixture test writes both files into its own temporary directory and
 * passes only the article file to the import, which finds the long texts beside it under a fixed
 * name. The articles land in the list of m_grp, which outlives a single import, so a test can
 * import again and see what a failure leaves behind. Failures arrive as exceptions and are turned
 * into message text for comparison.
 */
#include <gtest/gtest.h>

#include "nlib/core/TNLCustomObject.h"
#include "nlib/util/Exception.h"
#include "tdb40/grunddaten/TDB40DataNorm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

const QString kHeader = u"VKZ;NUMMER;ALTERNR;HWG;KURZTEXT1;KURZTEXT2;MEH;PKZ;MATCHCODE"_s;
const QString kTextHeader = u"ATNUMMER;POS1;TEXT1"_s;

class DataNormTest : public ::testing::Test {
protected:
    // ASSERT_TRUE needs a void function and leaves only this one, not the calling test. Truncate
    // matters because tests write the same name repeatedly.
    void Write(const QString& name, const QString& text)
    {
        QFile f(m_dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    void WriteFiles(const QStringList& articles, const QStringList& texts)
    {
        // The last row gets no line end, so the import also has to take a final line without one.
        // An empty list leaves the header alone.
        Write(u"artikel.csv"_s, (QStringList{kHeader} + articles).join(u"\r\n"));
        Write(QString::fromUtf16(TDataNormGrp::kLangtextFileName), (QStringList{kTextHeader} + texts).join(u"\r\n"));
    }
    QString ArticleFile() const { return m_dir.filePath(u"artikel.csv"_s); }
    QString TextFile() const { return m_dir.filePath(QString::fromUtf16(TDataNormGrp::kLangtextFileName)); }
    // The cast is unchecked and the index must lie within the list.
    TDataNormItem* Item(int i) const { return static_cast<TDataNormItem*>(m_grp.DataNormList()->GetItem(i)); }
    /// The import's error text; empty when it succeeded.
    QString ImportError()
    {
        try {
            // Only nlib::Exception becomes text; another exception type would escape and fail the
            // test.
            m_grp.Import(ArticleFile());
        } catch (const nlib::Exception& e) {
            return e.Message();
        }
        return {};
    }

    QTemporaryDir m_dir;
    TDataNormGrp m_grp;
};

TEST_F(DataNormTest, ImportsNewArticlesWithTheirNumberRuleAndLongTexts)
{
    // Five rows give four articles, because the second 300 is kept as item 3 and not merged. PKZ
    // is compared as text: "9" selects ALTERNR as article number, while "09" and " 9" keep NUMMER.
    WriteFiles({u"n;100;A100;H1;K1;K2;Stk;9;M1"_s, u"A;200;A200;H;K;K;Stk;9;M"_s, u"N;300;A300;H;K;K;m;09;M"_s,
                u"N;400;A400;H;K;K;m; 9;M"_s, u"N;300;A301;H;K;K;kg;1;M"_s},
               {u"100;1;Zeile eins"_s, u"100;2;Zeile zwei"_s, u"100;3;Zeile drei"_s, u"300;1;Erste"_s,
                u"999;1;fremd"_s, u"300;2;nicht mehr"_s});
    ASSERT_EQ(ImportError(), QString());
    ASSERT_EQ(m_grp.DataNormList()->GetCount(), 4); // "A" skipped, lowercase "n" taken
    EXPECT_EQ(Item(0)->ArtikelNr(), u"A100"); // PKZ exactly "9"
    EXPECT_EQ(Item(1)->ArtikelNr(), u"300");  // "09"
    EXPECT_EQ(Item(2)->ArtikelNr(), u"400");  // " 9"
    EXPECT_EQ(Item(0)->Langtext(), u"Zeile eins\r\nZeile zwei\r\nZeile drei\r\n");
    EXPECT_EQ(Item(1)->Langtext(), u"Erste\r\n"); // another number ends the text
    EXPECT_EQ(Item(0)->GetName(), u"100");
    EXPECT_EQ(Item(0)->HWG(), u"H1");
    EXPECT_EQ(Item(0)->MATCHCODE(), u"M1");
    // Two articles of one number: the earlier one is found.
    EXPECT_EQ(m_grp.FindItem(u"300"_s), Item(1));
    EXPECT_EQ(m_grp.GetCount(), 1);
    EXPECT_EQ(m_grp.GetItem(0), m_grp.DataNormList());
    EXPECT_EQ(m_grp.GetItem(1), nullptr);
    EXPECT_EQ(m_grp.GetName(), u"Datanorm");
    EXPECT_EQ(m_grp.DataNormList()->GetName(), u"Artikel");
}

TEST_F(DataNormTest, ReadsColumnsByNameInAnyOrderAndTextsIgnoringCase)
{
    // The header is reversed. Read by position, NUMMER would be the second cell, "1", instead of
    // "ab7".
    Write(u"artikel.csv"_s, u"MATCHCODE;PKZ;MEH;KURZTEXT2;KURZTEXT1;HWG;ALTERNR;NUMMER;VKZ\r\nM;1;Stk;zwei;eins;H;B7;ab7;N"_s);
    Write(QString::fromUtf16(TDataNormGrp::kLangtextFileName),
          u"TEXT1;POS1;ATNUMMER\r\nerste;1;AB7\r\nzweite;2;Ab7\r\nandere;1;x"_s);
    ASSERT_EQ(ImportError(), QString());
    ASSERT_EQ(m_grp.DataNormList()->GetCount(), 1);
    EXPECT_EQ(Item(0)->NUMMER(), u"ab7");
    EXPECT_EQ(Item(0)->KURZTEXT1(), u"eins");
    EXPECT_EQ(Item(0)->MEH(), u"Stk");
    // The text is found and continued with the same comparison, ignoring case.
    EXPECT_EQ(Item(0)->Langtext(), u"erste\r\nzweite\r\n");
}

TEST(DataNormItem, NumberMatchUsesWildcardThenPrefix)
{
    // The rows fit one rule: the stored number must be at least as long as the searched one, and
    // only the searched length is compared, with a lowercase x in the stored number matching any
    // character. So "12x4" takes "1234" and "12x" takes "12", but "1234" does not take "12345". An
    // empty search is refused, though as a prefix it would match everything.
    struct Case {
        const char16_t* stored;
        const char16_t* searched;
        bool match;
    } cases[] = {{u"12x4", u"1234", true}, {u"123456", u"1234", true}, {u"12X4", u"1234", false},
                 {u"1234", u"12345", false}, {u"x", u"", false}, {u"", u"", false}, {u"12x", u"12", true},
                 {u"1x", u"13", true}, {u"1x", u"1", true}};
    for (const Case& c : cases)
        EXPECT_EQ(TDataNormItem::MatchNumber(QString::fromUtf16(c.stored), QString::fromUtf16(c.searched)), c.match)
            << QString::fromUtf16(c.stored).toStdString() << " / " << QString::fromUtf16(c.searched).toStdString();
}

TEST_F(DataNormTest, DataSheetByteForByteAndNothingForNoOrEmptyNumber)
{
    WriteFiles({u"N;5000;A5000;H;Kurz eins;Kurz zwei;Stk;1;M"_s}, {u"5000;1;Lang"_s});
    ASSERT_EQ(ImportError(), QString());
    // The sheet shows the number searched for, "500", not the stored "5000" that it matched as a
    // prefix. The quantity stays blank.
    EXPECT_EQ(m_grp.GetDatanormText(u"500"_s),
              u"Artikelnummer    :500\r\nMenge            :\r\nEinheit          :Stk\r\n\r\nKurztext:\r\nKurz eins\r\n"
              u"Kurz zwei\r\n\r\nLangText:\r\nLang\r\n"_s);
    EXPECT_EQ(m_grp.GetDatanormText(u"6"_s), QString());
    EXPECT_EQ(m_grp.FindItem(QString()), nullptr);
    EXPECT_EQ(m_grp.GetDatanormText(QString()), QString());
    EXPECT_EQ(m_grp.FindItem(u"A50"_s), Item(0)); // ALTERNR after NUMMER
}

// Every failure leaves the articles of the import before, and the update bracket pairs.
TEST_F(DataNormTest, AFailedImportKeepsThePreviousArticles)
{
    WriteFiles({u"N;1;;;;;;;"_s, u"N;2;;;;;;;"_s, u"N;3;;;;;;;"_s}, {u"1;1;t"_s});
    ASSERT_EQ(ImportError(), QString());
    ASSERT_EQ(m_grp.DataNormList()->GetCount(), 3);

    // One character over the cell limit, whereas longText below is exactly at the limit and passes
    // as a cell.
    const QString longCell(TDataNormGrp::kMaxCellLength + 1, u'a');
    const QString longText(TDataNormGrp::kMaxCellLength, u'b');
    QStringList manyTexts;
    for (int i = 0; i < 33; ++i)
        manyTexts << u"7;1;"_s + longText;
    struct Case {
        QStringList articles, texts;
        QString expected;
    } cases[] = {
        {{u"N;4;;;;;;;"_s, u"N;5;;;;;;;"_s, u"N;6;;;;;;;"_s, u"N;7"_s}, {}, u"\", Zeile 5: zu wenige Felder (9 erwartet)"_s},
        {{u"N;4;;;"_s + longCell + u";;;;"_s}, {}, u"\", Zeile 2: Feld \"KURZTEXT1\" länger als 1000 Zeichen"_s},
        {{u"N;7;;;;;;;"_s}, manyTexts, u"\", Zeile 33: Langtext zu \"7\" länger als 32000 Zeichen"_s},
    };
    for (const Case& c : cases) {
        WriteFiles(c.articles, c.texts);
        const QString error = ImportError();
        // The temporary path in the middle of the message differs from run to run, so only its
        // start and end are compared.
        EXPECT_TRUE(error.startsWith(u"Fehler in Datei \""_s)) << error.toStdString();
        EXPECT_TRUE(error.endsWith(c.expected)) << error.toStdString();
        EXPECT_EQ(m_grp.DataNormList()->GetCount(), 3);
        EXPECT_EQ(m_grp.UpdateCount(), 0);
    }

    // The article file of the last case is still in place and valid, so the errors from here on
    // come from the text file alone: missing, empty, then lacking a column.
    QFile::remove(TextFile());
    EXPECT_EQ(ImportError(), u"Die Datei\r\n\""_s + TextFile() + u"\"\r\nexistiert nicht."_s);
    Write(QString::fromUtf16(TDataNormGrp::kLangtextFileName), QString());
    EXPECT_EQ(ImportError(), u"Datei \""_s + TextFile() + u"\" leer"_s);
    Write(QString::fromUtf16(TDataNormGrp::kLangtextFileName), u"ATNUMMER;TEXT1"_s);
    EXPECT_EQ(ImportError(), u"Fehler in Datei \""_s + TextFile() + u"\". Spalte \"POS1\" existiert nicht"_s);
    EXPECT_EQ(m_grp.DataNormList()->GetCount(), 3);
    EXPECT_EQ(m_grp.UpdateCount(), 0);
}

TEST_F(DataNormTest, AnOversizedFileIsRefusedUnread)
{
    WriteFiles({u"N;1;;;;;;;"_s}, {});
    // A sparse file beyond the bound: refused by its size, never read.
    QFile f(ArticleFile());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(TDataNormGrp::kMaxFileSize + 1));
    f.close();
    EXPECT_EQ(ImportError(), u"Datei \""_s + ArticleFile() + u"\" ist größer als 256 MiB"_s);
    // No import came before, so zero shows that even the valid row at the start of the file was
    // not taken.
    EXPECT_EQ(m_grp.DataNormList()->GetCount(), 0);
}

} // namespace
