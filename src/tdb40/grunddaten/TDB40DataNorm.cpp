/*
 * Reads an article export and its companion long-text file into a list of articles, finds articles
 * by number and prints a data sheet for one. An import checks both files, reads them into tables,
 * indexes the long texts by article number and builds the new items outside the list; only then
 * does it replace the old content. Look-ups go from the group to the list, which asks its items in
 * turn until one matches. Faults in the input end the import with an exception.
 */
#include "tdb40/grunddaten/TDB40DataNorm.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/TNLCSVFileReader.h"
#include "nlib/util/ScopeExit.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <memory>
#include <vector>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {

// The columns of the two files, in the order the cells are addressed.
enum TArticleCol { acVKZ, acNUMMER, acALTERNR, acHWG, acKURZTEXT1, acKURZTEXT2, acMEH, acPKZ, acMATCHCODE };
// POS1 must be present as a column, but its cell is not used: the text lines of an article are
// joined in file order.
enum TTextCol { tcATNUMMER, tcPOS1, tcTEXT1 };

const QStringList& ArticleHeaders()
{
    // Header n must belong to enumerator n of TArticleCol, because cells are fetched by enum
    // value: acPKZ is 7 and h[7] is PKZ. A column inserted in one of the two places only would
    // shift every later cell.
    static const QStringList h = {u"VKZ"_s, u"NUMMER"_s, u"ALTERNR"_s, u"HWG"_s, u"KURZTEXT1"_s,
                                  u"KURZTEXT2"_s, u"MEH"_s, u"PKZ"_s, u"MATCHCODE"_s};
    return h;
}

const QStringList& TextHeaders()
{
    static const QStringList h = {u"ATNUMMER"_s, u"POS1"_s, u"TEXT1"_s};
    return h;
}

[[noreturn]] void LineError(const QString& fileName, int line, const QString& reason)
{
    throw Exception(Format(u"Fehler in Datei \"%s\", Zeile %d: %s", {fileName, line, reason}));
}

// The case of A to Z only is ignored, as the reader's FindRow compares.
QString FoldAscii(const QString& s)
{
    QString r = s;
    for (QChar& c : r) {
        // Umlauts and digits pass unchanged: "AB-1Ä" becomes "ab-1Ä". Adding 32 takes A (65) to a
        // (97).
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return r;
}

// The file exists, is named and stays within the size bound; checked before it is read.
void CheckInputFile(const QString& fileName)
{
    CheckFileName(fileName, true);
    // A file of exactly the bound still passes. The shift by 20 turns bytes into MiB for the
    // message, which gives 256.
    if (QFileInfo(fileName).size() > TDataNormGrp::kMaxFileSize)
        throw Exception(Format(u"Datei \"%s\" ist größer als %d MiB", {fileName, int(TDataNormGrp::kMaxFileSize >> 20)}));
}

std::unique_ptr<TNLCSVFileReader> ReadTable(const QString& fileName, const QStringList& headers)
{
    std::unique_ptr<TNLCSVFileReader> reader;
    try {
        reader = std::make_unique<TNLCSVFileReader>(fileName, headers);
    } catch (const ECSVShortLine& e) {
        // The throw leaves ReadTable, so the loops below never meet a reader that is still null.
        // Other exceptions of the reader pass through unchanged.
        LineError(fileName, e.Line(), Format(u"zu wenige Felder (%d erwartet)", {int(headers.size())}));
    }
    // Each cell is measured once here, so Import can copy cells without testing them again. 1000
    // characters pass, 1001 do not. RowLine turns the row index into the line that the message
    // names.
    for (int row = 0; row < reader->RowCount(); ++row) {
        for (int col = 0; col < reader->ColCount(); ++col) {
            if (reader->GetValue(row, col).size() > TDataNormGrp::kMaxCellLength)
                LineError(fileName, reader->RowLine(row),
                          Format(u"Feld \"%s\" länger als %d Zeichen", {headers[col], int(TDataNormGrp::kMaxCellLength)}));
        }
    }
    return reader;
}

} // namespace

// --- TDataNormItem ---------------------------------------------------------------------------

bool TDataNormItem::MatchNumber(const QString& stored, const QString& artikelNr)
{
    // Every string starts with the empty string, so without this test an empty search would hit
    // the first article.
    if (artikelNr.isEmpty())
        return false;
    QString s = stored;
    const qsizetype n = std::min(s.size(), artikelNr.size());
    // The replacement works on a copy and stops at the shorter length; an "x" beyond the searched
    // number stays and does no harm to the prefix test.
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] == u'x')
            s[i] = artikelNr[i];
    }
    // Stored "12x4" searched with "123" becomes "1234" and matches; searched with "12345" it also
    // becomes "1234", which is too short to match.
    return s.startsWith(artikelNr);
}

bool TDataNormItem::Compare(const QString& artikelNr) const
{
    return MatchNumber(m_nummer, artikelNr) || MatchNumber(m_alterNr, artikelNr);
}

// --- TDataNormList ---------------------------------------------------------------------------

TDataNormItem* TDataNormList::FindItem(const QString& artikelNr) const
{
    // Position decides before the kind of match: an early item that fits by ALTERNR wins over a
    // later one that fits by NUMMER.
    for (int32_t i = 0; i < GetCount(); ++i) {
        auto* item = static_cast<TDataNormItem*>(GetItem(i));
        if (item->Compare(artikelNr))
            return item;
    }
    return nullptr;
}

// --- TDataNormGrp ----------------------------------------------------------------------------

TDataNormGrp::TDataNormGrp(TNLCustomNode* parent) : TNLCustomNode(parent), m_dataNormList(new TDataNormList(this)) {}

TDataNormGrp::~TDataNormGrp() { delete m_dataNormList; }

// Must agree with GetCount, which reports one child.
TNLCustomNode* TDataNormGrp::GetItem(int32_t index) const { return index == 0 ? m_dataNormList : nullptr; }

void TDataNormGrp::Import(const QString& fileName)
{
    ScopedUpdate update(*this);

    const QString textFileName = QDir(QFileInfo(fileName).path()).filePath(QString::fromUtf16(kLangtextFileName));
    // Both files are checked before either is read, so a missing long-text file is reported
    // without first reading a large article file.
    CheckInputFile(fileName);
    CheckInputFile(textFileName);
    const std::unique_ptr<TNLCSVFileReader> articles = ReadTable(fileName, ArticleHeaders());
    const std::unique_ptr<TNLCSVFileReader> texts = ReadTable(textFileName, TextHeaders());

    // The first row of each number, compared as the reader's FindRow does.
    QHash<QString, int> firstTextRow;
    firstTextRow.reserve(texts->RowCount());
    for (int row = 0; row < texts->RowCount(); ++row) {
        const QString key = FoldAscii(texts->GetValue(row, tcATNUMMER));
        if (!firstTextRow.contains(key))
            firstTextRow.insert(key, row);
    }

    // The new articles are built aside and replace the list only when all are read.
    std::vector<std::unique_ptr<TDataNormItem>> items;
    for (int row = 0; row < articles->RowCount(); ++row) {
        // Rows of another VKZ are dropped before their long text is looked up, so an overlong text
        // that belongs only to them does not stop the import.
        if (articles->GetValue(row, acVKZ).compare(u"N", Qt::CaseInsensitive) != 0)
            continue;
        // Without a parent: the list adopts it at the end, without searching for it first.
        auto item = std::make_unique<TDataNormItem>(nullptr);
        item->m_vkz = articles->GetValue(row, acVKZ);
        item->m_nummer = articles->GetValue(row, acNUMMER);
        item->m_alterNr = articles->GetValue(row, acALTERNR);
        item->m_hwg = articles->GetValue(row, acHWG);
        item->m_kurztext1 = articles->GetValue(row, acKURZTEXT1);
        item->m_kurztext2 = articles->GetValue(row, acKURZTEXT2);
        item->m_meh = articles->GetValue(row, acMEH);
        item->m_pkz = articles->GetValue(row, acPKZ);
        item->m_matchcode = articles->GetValue(row, acMATCHCODE);
        // With PKZ "9" the article goes by its alternative number: NUMMER "100" and ALTERNR "A7"
        // give "A7", any other PKZ gives "100". NUMMER itself stays as read and remains the key
        // for the long text.
        item->m_artikelNr = item->m_pkz == u"9" ? item->m_alterNr : item->m_nummer;

        const QString key = FoldAscii(item->m_nummer);
        const auto found = firstTextRow.constFind(key);
        if (found != firstTextRow.cend()) {
            // The text runs on while the number matches as the look-up compared it.
            for (m_tmpRow = *found; m_tmpRow < texts->RowCount() && FoldAscii(texts->GetValue(m_tmpRow, tcATNUMMER)) == key;
                 ++m_tmpRow) {
                // Only one unbroken run of rows is taken. With text rows numbered 10, 10, 20, 10
                // the article 10 gets the first two, and the last row is not used.
                item->m_langtext += texts->GetValue(m_tmpRow, tcTEXT1);
                item->m_langtext += u"\r\n";
                // The two line-break characters of each row count towards the bound. The test
                // follows each append, so the text can outgrow the bound by one row at most before
                // the import is given up.
                if (item->m_langtext.size() > kMaxLangtextLength)
                    LineError(textFileName, texts->RowLine(m_tmpRow),
                              Format(u"Langtext zu \"%s\" länger als %d Zeichen", {item->m_nummer, int(kMaxLangtextLength)}));
            }
        }
        items.push_back(std::move(item));
    }
    m_tmpRow = 0;

    // The old articles go only here, after the last step that can reject the input. Release hands
    // each new item over to the list, in file order.
    m_dataNormList->DeleteAll();
    for (auto& item : items)
        m_dataNormList->Add(item.release());
    update.End();
}


QString TDataNormGrp::GetDatanormText(const QString& artikelNr) const
{
    const TDataNormItem* item = FindItem(artikelNr);
    if (!item)
        return {};
    const QString br = QStringLiteral("\r\n");
    // The sheet shows the number that was asked for, not the stored one: a search for "123" that
    // finds "12x4" prints "123". The amount is left blank, and the unit comes from MEH.
    return u"Artikelnummer    :"_s + artikelNr + br + u"Menge            :"_s + br + u"Einheit          :"_s +
           item->m_meh + br + br + u"Kurztext:"_s + br + item->m_kurztext1 + br + item->m_kurztext2 + br + br +
           u"LangText:"_s + br + item->m_langtext;
}

// --- registration ----------------------------------------------------------------------------

NL_REGISTER_CLASS(TDataNormItem, "TDB40.Grunddaten.DataNorm")
{
    using C = TDataNormItem;
    c.Field(u"FArtikelNr", &C::m_artikelNr).IO();
    c.Field(u"FVKZ", &C::m_vkz).IO();
    c.Field(u"FNUMMER", &C::m_nummer).IO();
    c.Field(u"FALTERNR", &C::m_alterNr).IO();
    c.Field(u"FHWG", &C::m_hwg).IO();
    c.Field(u"FKURZTEXT1", &C::m_kurztext1).IO();
    c.Field(u"FKURZTEXT2", &C::m_kurztext2).IO();
    c.Field(u"FMEH", &C::m_meh).IO();
    c.Field(u"FPKZ", &C::m_pkz).IO();
    c.Field(u"FMATCHCODE", &C::m_matchcode).IO();
    c.Field(u"FLangtext", &C::m_langtext).IO();
    // None of these properties has a setter, so the values change only through the fields or
    // through Import, which is a friend of the class.
    c.Property(u"ArtikelNr", &C::ArtikelNr);
    c.Property(u"VKZ", &C::VKZ);
    c.Property(u"NUMMER", &C::NUMMER).Attr<EditAttribute>(100).Attr<CategoryAttribute>(u"Allgemein", 0);
    c.Property(u"ALTERNR", &C::ALTERNR).Attr<CaptionAttribute>(u"ALTERNR", u"").Attr<EditAttribute>(100).Attr<CategoryAttribute>(u"Allgemein", 0);
    c.Property(u"HWG", &C::HWG).Attr<CaptionAttribute>(u"HWG", u"").Attr<EditAttribute>(100).Attr<CategoryAttribute>(u"Allgemein", 0);
    c.Property(u"KURZTEXT1", &C::KURZTEXT1).Attr<CaptionAttribute>(u"KURZTEXT1", u"").Attr<EditAttribute>(100).Attr<CategoryAttribute>(u"Allgemein", 0);
    c.Property(u"KURZTEXT2", &C::KURZTEXT2).Attr<CaptionAttribute>(u"KURZTEXT2", u"").Attr<EditAttribute>(100).Attr<CategoryAttribute>(u"Allgemein", 0);
    c.Property(u"MEH", &C::MEH).Attr<CaptionAttribute>(u"MEH", u"").Attr<EditAttribute>(100).Attr<CategoryAttribute>(u"Allgemein", 0);
    c.Property(u"PKZ", &C::PKZ).Attr<CaptionAttribute>(u"PKZ", u"").Attr<EditAttribute>(100).Attr<CategoryAttribute>(u"Allgemein", 0);
    c.Property(u"MATCHCODE", &C::MATCHCODE).Attr<CaptionAttribute>(u"MATCHCODE", u"").Attr<EditAttribute>(100).Attr<CategoryAttribute>(u"Allgemein", 0);
    // The memo editor suits a text of several lines; Import ends each one with CR LF.
    c.Property(u"Langtext", &C::Langtext).Attr<CaptionAttribute>(u"Langtext", u"").Attr<MemoEditAttribute>(100, 1, 0, false).Attr<CategoryAttribute>(u"Allgemein", 0);
}

NL_REGISTER_CLASS(TDataNormList, "TDB40.Grunddaten.DataNorm") {}

NL_REGISTER_CLASS(TDataNormGrp, "TDB40.Grunddaten.DataNorm")
{
    c.Field(u"FDataNormList", &TDataNormGrp::m_dataNormList).IO();
}

void RegisterTypesOfTDB40DataNorm()
{
    TypeOf<TDataNormGrp>();
}

} // namespace tdb40

// Stands outside the namespace and therefore names the item type in full.
NL_INSTANTIATE_LIST_NODE(tdb40::TDataNormItem)
