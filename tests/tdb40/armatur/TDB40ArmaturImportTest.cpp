/*
 * Exercises the import of valve catalogues from XML into the extended valve group of a TDB40
 * document. Helpers nest text nodes into a complete file, the fixture writes it to a temporary
 * directory and hands the path to LoadTDB30ArmaturData, and the tests then walk the manufacturer,
 * kind, type and valve levels or compare the rows from FillList. The fixture fills the document's
 * size lists before any import, because valves are linked to sizes found there. Errors are watched
 * on two ways: exceptions that reach the caller, and messages that the application's exception
 * handler collects in m_reported.
 */
#include <gtest/gtest.h>

#include "tdb40/armatur/ArmaturSample.h"

#include "nlib/core/TNLIO.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/TStringList.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/TDB40ArmaturArt.h"
#include "tdb40/armatur/TDB40Bedienelement.h"
#include "tdb40/armatur/extended/TDB40ArmaturGrpExtended.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace tdb40;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tdb40armaturimporttest {

using namespace tdb40::test;

namespace {

// --- building valve files --------------------------------------------------------------------

/// The value elements of one "Armatur"; a field set to the null text is left out.
struct TValveXml {
    // The defaults describe one importable valve of size 50 whose width is 80.5 + 80.5 = 161, with
    // neither hand wheel nor lever. A test changes just the fields it is about.
    QString DimWert = u"50"_s;
    QString Hoehe = u"230"_s;
    QString Handrad = u"0"_s;
    QString Hebel = u"0"_s;
    QString AusladungMin = u"0"_s;
    QString AusladungMax = u"0"_s;
    QString BreiteLi = u"80.5"_s;
    QString BreiteRe = u"80.5"_s;
    QString ArmaturTyp = u"Standard"_s;
    // Positions follow the name table in Xml(), so the default list switches on PN10 and PN16.
    QStringList Pn = {u"False"_s, u"True"_s, u"True"_s, u"False"_s, u"False"_s};
    QString Einpresstiefe = u"20.5"_s;

    // Values go into the text unescaped and have to be valid XML content already. A null field
    // drops its element, while an empty but non-null one still writes an empty element; the
    // failure test uses a null Hoehe for a missing element.
    QString Xml() const
    {
        QString out = u"<Armatur Name=\"x\">"_s;
        auto add = [&](const QString& name, const QString& value) {
            if (!value.isNull())
                out += u"<%1>%2</%1>"_s.arg(name, value);
        };
        add(u"Hoehe"_s, Hoehe);
        add(u"Handrad"_s, Handrad);
        add(u"Hebel"_s, Hebel);
        add(u"AusladungMin"_s, AusladungMin);
        add(u"AusladungMax"_s, AusladungMax);
        add(u"BreiteLi"_s, BreiteLi);
        add(u"BreiteRe"_s, BreiteRe);
        add(u"ArmaturTyp"_s, ArmaturTyp);
        add(u"DimWert"_s, DimWert);
        const char16_t* const pns[] = {u"PN06", u"PN10", u"PN16", u"PN25", u"PN40"};
        // The loop ends at the shorter of the two lists, so a test may pass fewer than five values
        // and the remaining pressure elements are left out.
        for (int i = 0; i < 5 && i < Pn.size(); ++i)
            add(QString::fromUtf16(pns[i]), Pn[i]);
        add(u"Einpresstiefe"_s, Einpresstiefe);
        return out + u"</Armatur>"_s;
    }
};

// Neither the name nor the inner text is escaped, which is what lets calls nest. A quote inside a
// name must therefore be passed as an entity. The two-argument form of arg replaces the markers in
// one pass, so a percent sign in nested text is not taken for a marker.
QString Node(const QString& element, const QString& name, const QString& inner)
{
    return u"<%1 Name=\"%2\">%3</%1>"_s.arg(element, name, inner);
}
/// Manufacturer \ kind \ type with the valves.
QString Tree(const QString& hersteller, const QString& art, const QString& typ, const QString& valves)
{
    // Manufacturer and kind share the element ArmaturNde and differ just by depth, while the type
    // level has the element name ArmaturDimLst.
    return Node(u"ArmaturNde"_s, hersteller, Node(u"ArmaturNde"_s, art, Node(u"ArmaturDimLst"_s, typ, valves)));
}
// Writes the three lists in a fixed order, and writes a list even when its content is null, so a
// file with flanged valves alone is still complete. The line break after the declaration matters
// to the encoding test, which inserts blank lines behind it to check the reported line number.
QString File(const QString& flansch, const QString& gewinde = QString(), const QString& pressfi = QString())
{
    return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ArmaturGrp>"_s +
           Node(u"ArmaturLst"_s, u"Flansch"_s, flansch) + Node(u"ArmaturLst"_s, u"Whitworth Rohrgewinde"_s, gewinde) +
           Node(u"ArmaturLst"_s, u"Pressfitting"_s, pressfi) + u"</ArmaturGrp>"_s;
}
/// One flanged valve under KSB \ `art` \ `typ`.
QString FlanschFile(const TValveXml& v, const QString& art = u"Ventile F4"_s, const QString& typ = u"Typ A"_s)
{
    return File(Tree(u"KSB"_s, art, typ, v.Xml()));
}

// Copies the entries in order, so that two listings can be compared and printed by a single
// EXPECT_EQ.
QStringList Texts(const nlib::TStringList& list)
{
    QStringList texts;
    for (int i = 0; i < list.Count(); ++i)
        texts << list.Strings(i);
    return texts;
}

// GoogleTest builds a new fixture for each test, so the document, the directory and the collected
// messages start fresh. Within one test they persist, which the tests use to import several files
// into the same catalogue.
class ArmaturImportTest : public ::testing::Test {
protected:
    ArmaturImportTest()
    {
        // The sizes are picked so that the series matters: 52 exists, but in series R2. A valve
        // asking for 52 must get 50, two away, rather than the exact match.
        AddRohr(50, TRohrDimReihe::rdrReihe1);
        AddRohr(52, TRohrDimReihe::rdrReihe2);
        AddRohr(65, TRohrDimReihe::rdrReihe1);
        // Threaded and pressed valves are linked through lists of their own, so their test values
        // 20 and 22 have to be present here.
        Dims().GewindeDimensionList()->Add()->SetWert(15);
        Dims().GewindeDimensionList()->Add()->SetWert(20);
        Dims().PressfDimensionList()->Add()->SetWert(22);
    }

    void AddRohr(int32_t wert, TRohrDimReihe reihe)
    {
        TRohrDimension* d = Dims().RohrDimensionList()->Add();
        d->SetWert(wert);
        d->SetReihe(reihe);
    }
    // This and Ext() return references into m_doc, which keeps ownership.
    TDimensionGrp& Dims() { return *m_doc.Root()->BasicGrp()->DimensionGrp(); }
    TTDB40ExtendedArmaturGrp& Ext() { return *m_doc.Root()->ArmaturGrp()->ExtendedArmaturGrp(); }

    // Each call overwrites the same file, so a path kept from an earlier call leads to the newest
    // content. The QFile is closed when it leaves the scope, which puts the bytes on disk before
    // the caller opens the path for reading.
    QString Write(const QByteArray& bytes)
    {
        const QString name = m_dir.filePath(u"armaturen.xml"_s);
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return name;
    }
    // Encodes as UTF-8, so tests of another encoding pass their own bytes to Write and call the
    // loader directly. Exceptions of the import pass through to the test.
    void Import(const QString& text) { Ext().LoadTDB30ArmaturData(Write(text.toUtf8())); }
    /// The first flanged valve of the first type of the first kind of the first manufacturer.
    TTDB40ExtFlanschArmatur* FirstFlansch()
    {
        // Gives null when there is no manufacturer or when the first kind has no types. It relies
        // on the first manufacturer having a kind. The tests ask again after each import instead
        // of keeping the pointer.
        if (Ext().FlanschArmatur()->GetCount() == 0)
            return nullptr;
        auto* art = Ext().FlanschArmatur()->GetListItem(0)->GetListItem(0);
        return art->GetCount() ? art->GetListItem(0)->GetArmatur(0) : nullptr;
    }
    // A listing has one row per valve and serves as a snapshot: equal rows before and after an
    // import mean an unchanged catalogue.
    QStringList Rows()
    {
        nlib::TStringList rows;
        Ext().FillList(rows);
        return Texts(rows);
    }

    TTDB40 m_doc;
    QTemporaryDir m_dir;
    QStringList m_reported;
    // Declared last so that it is destroyed first. Its lambda writes to m_reported, which must
    // outlive it.
    nlib::ScopedSlot<nlib::TNLExceptionHandler> m_handler{
        nlib::ApplicationExceptionHandlerSlot(), [this](const nlib::Exception& e) { m_reported.append(e.Message()); }};
};

// --- a whole file ----------------------------------------------------------------------------

TEST_F(ArmaturImportTest, ImportsTheThreeTreesWithTheirValues)
{
    // This valve carries both a hand wheel of 300 and a lever of 250, so it also shows which of
    // the two wins.
    TValveXml flansch;
    flansch.DimWert = u"52"_s;
    flansch.Handrad = u"300"_s;
    flansch.Hebel = u"250"_s;
    flansch.AusladungMin = u"150"_s;
    flansch.AusladungMax = u"180"_s;
    // Just the exact text "True" switches a pressure on. The lower-case value for PN25 and the one
    // with a leading space for PN40 must not count, which leaves PN10 and PN16.
    flansch.Pn = {u"False"_s, u"True"_s, u"True"_s, u"true"_s, u" True"_s};
    TValveXml gewinde;
    gewinde.DimWert = u"20"_s;
    TValveXml press;
    press.DimWert = u"22"_s;
    press.Einpresstiefe = u"21.5"_s;
    // The blanks and the tab around the manufacturer test trimming. The same valve is given twice,
    // and both copies must arrive, since equal valves within a type are not merged.
    Import(File(Tree(u"  KSB\t"_s, u"Absperrventile F4"_s, u"Typ A"_s, flansch.Xml() + flansch.Xml()),
                Tree(u"Oventrop"_s, u"Kgh Messing"_s, u"Optibal"_s, gewinde.Xml()),
                Tree(u"Viega"_s, u"Schieber"_s, u"Profipress"_s, press.Xml())));
    EXPECT_TRUE(m_reported.isEmpty());

    ASSERT_EQ(Ext().FlanschArmatur()->GetCount(), 1);
    auto* hersteller = Ext().FlanschArmatur()->GetListItem(0);
    EXPECT_EQ(hersteller->Name(), u"KSB"_s) << "names are trimmed";
    auto* art = hersteller->GetListItem(0);
    // The marker F4 in the kind's name selects FTF_14, and the kind then bears the name "FTF-14"
    // instead of the text from the file. The captions of its types are built from that new name.
    EXPECT_EQ(art->EN5581(), TEN_558_1::FTF_14);
    EXPECT_EQ(art->Name(), u"FTF-14"_s);
    auto* type = art->GetListItem(0);
    EXPECT_EQ(type->Caption(), uR"(KSB\FTF-14\Typ A)"_s);
    EXPECT_EQ(type->EN_558_1(), TEN_558_1::FTF_14);
    ASSERT_EQ(type->GetCount(), 2);

    TTDB40ExtFlanschArmatur* v = type->GetArmatur(0);
    ASSERT_NE(v, nullptr);
    EXPECT_NE(dynamic_cast<TTDB40ArmaturArtVentil*>(v->ArmaturArt()), nullptr);
    // The file holds the distances left and right of the middle, and the valve holds their sum:
    // 80.5 + 80.5 = 161.
    EXPECT_DOUBLE_EQ(v->Breite(), 161);
    EXPECT_DOUBLE_EQ(v->Hoehe(), 230);
    auto* rad = dynamic_cast<TTDB40BedienelementHandrad*>(v->Bedienelement());
    ASSERT_NE(rad, nullptr) << "a hand wheel whatever the lever holds";
    EXPECT_DOUBLE_EQ(rad->Durchmesser(), 300);
    EXPECT_DOUBLE_EQ(rad->GetAusladungMin(), 150);
    EXPECT_DOUBLE_EQ(rad->GetAusladungMax(), 180);
    EXPECT_EQ(v->Durchflussrichtung(), TDurchflussrichtung::Bilateral);
    // A set comparison, so it fails on a surplus pressure as well as on a missing one.
    EXPECT_EQ(v->Nenndruecke(), (TNenndruecke{TNenndruckTyp::pn10, TNenndruckTyp::pn16}));
    ASSERT_NE(v->GetDimensionLink(), nullptr);
    EXPECT_EQ(v->GetDimensionLink()->Wert(), 50) << "the nearest size of series R1";

    TTDB40ExtGewindeArmatur* g =
        Ext().GewindeArmatur()->GetListItem(0)->GetListItem(0)->GetListItem(0)->GetArmatur(0);
    ASSERT_NE(g, nullptr);
    EXPECT_NE(dynamic_cast<TTDB40ArmaturArtKugelhahn*>(g->ArmaturArt()), nullptr);
    ASSERT_NE(g->GetDimensionLink(), nullptr);
    EXPECT_EQ(g->GetDimensionLink()->Wert(), 20);
    // Handrad and Hebel are both "0" by default, which gives no operating element at all.
    EXPECT_EQ(g->Bedienelement(), nullptr);

    TTDB40ExtPressfiArmatur* p =
        Ext().PressfiArmatur()->GetListItem(0)->GetListItem(0)->GetListItem(0)->GetArmatur(0);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(dynamic_cast<TTDB40ArmaturArtSchieber*>(p->ArmaturArt()), nullptr);
    EXPECT_DOUBLE_EQ(p->Einpresstiefe(), 21.5);
    ASSERT_NE(p->GetDimensionLink(), nullptr);
    EXPECT_EQ(p->GetDimensionLink()->Wert(), 22);

    // A second import of the same file gives the same catalogue, not a doubled one.
    const QStringList first = Rows();
    // Two equal flanged valves, one threaded and one pressed.
    EXPECT_EQ(first.size(), 4);
    Import(File(Tree(u"  KSB\t"_s, u"Absperrventile F4"_s, u"Typ A"_s, flansch.Xml() + flansch.Xml()),
                Tree(u"Oventrop"_s, u"Kgh Messing"_s, u"Optibal"_s, gewinde.Xml()),
                Tree(u"Viega"_s, u"Schieber"_s, u"Profipress"_s, press.Xml())));
    EXPECT_EQ(Rows(), first);
}

// The kind comes from "ArmaturTyp", else from the markers of the kind node, else of the path.
TEST_F(ArmaturImportTest, KindByTypeTextAndNameMarkers)
{
    enum TKind { None, Ventil, Klappe, Kugelhahn, Schieber, Schraegsitz };
    // The rows show the order of the sources. "Schrägsitz" as ArmaturTyp beats the marker
    // "Schieber" in the same row, and the type name is looked at when the kind name has no marker,
    // as with "Typ F5". Upper and lower case matter: "Keilschieber" and "schrägsitz" give no kind.
    // "Kgh" is a marker, the written-out "Kugelhahn" is not.
    const struct {
        const char16_t* Art;
        const char16_t* Typ;
        const char16_t* ArmaturTyp;
        TKind Expected;
    } cases[] = {
        {u"Ventile F4", u"A", u"Standard", Ventil},
        {u"F1 lang", u"A", u"Standard", Ventil},
        {u"Klappen K1", u"A", u"Standard", Klappe},
        {u"Kgh", u"A", u"Standard", Kugelhahn},
        {u"Kugelhahn", u"A", u"Standard", None},
        {u"Keilschieber", u"A", u"Standard", None},
        {u"Schieber flach", u"A", u"Standard", Schieber},
        {u"Schieber flach", u"A", u"Schrägsitz", Schraegsitz},
        {u"Sonstige", u"Schrägsitzventil", u"Standard", Schraegsitz},
        {u"Sonstige", u"Typ F5", u"Standard", Ventil},
        {u"Sonstige", u"A", u"schrägsitz", None},
    };
    for (const auto& c : cases) {
        TValveXml v;
        v.ArmaturTyp = QString::fromUtf16(c.ArmaturTyp);
        // Every round imports into the same document. The first valve belongs to the current row
        // because an import replaces the catalogue instead of adding to it.
        Import(FlanschFile(v, QString::fromUtf16(c.Art), QString::fromUtf16(c.Typ)));
        TTDB40ExtFlanschArmatur* valve = FirstFlansch();
        ASSERT_NE(valve, nullptr);
        TTDB40ArmaturArt* art = valve->ArmaturArt();
        SCOPED_TRACE(QString::fromUtf16(c.Art).toStdString() + " / " + QString::fromUtf16(c.Typ).toStdString());
        switch (c.Expected) {
        case None: EXPECT_EQ(art, nullptr); break;
        case Ventil: EXPECT_NE(dynamic_cast<TTDB40ArmaturArtVentil*>(art), nullptr); break;
        case Klappe: EXPECT_NE(dynamic_cast<TTDB40ArmaturArtKlappe*>(art), nullptr); break;
        case Kugelhahn: EXPECT_NE(dynamic_cast<TTDB40ArmaturArtKugelhahn*>(art), nullptr); break;
        case Schieber: EXPECT_NE(dynamic_cast<TTDB40ArmaturArtSchieber*>(art), nullptr); break;
        case Schraegsitz: EXPECT_NE(dynamic_cast<TTDB40ArmaturArtSchraegsitz*>(art), nullptr); break;
        }
        // Width and height are kept in the kind object, so there is nothing to compare when no
        // kind was recognised.
        if (art) {
            EXPECT_DOUBLE_EQ(art->Breite(), 161);
            EXPECT_DOUBLE_EQ(art->Hoehe(), 230);
        }
    }
}

// A hand wheel value other than zero decides first, then the lever, and two zeros give no element.
// The last row holds a value so small that it has to count as zero, so the comparison needs a
// tolerance.
TEST_F(ArmaturImportTest, HandWheelLeverOrNone)
{
    const struct {
        const char16_t* Handrad;
        const char16_t* Hebel;
        int Expected; // 0 none, 1 hand wheel, 2 lever
    } cases[] = {
        {u"0", u"250", 2},
        {u"0", u"0", 0},
        {u"300", u"0", 1},
        {u"300", u"250", 1},
        {u"0.0000000000001", u"0", 0},
    };
    for (const auto& c : cases) {
        TValveXml v;
        v.Handrad = QString::fromUtf16(c.Handrad);
        v.Hebel = QString::fromUtf16(c.Hebel);
        v.AusladungMin = u"120"_s;
        v.AusladungMax = u"140"_s;
        Import(FlanschFile(v));
        TTDB40ExtFlanschArmatur* valve = FirstFlansch();
        ASSERT_NE(valve, nullptr);
        SCOPED_TRACE(QString::fromUtf16(c.Handrad).toStdString() + " / " + QString::fromUtf16(c.Hebel).toStdString());
        auto* rad = dynamic_cast<TTDB40BedienelementHandrad*>(valve->Bedienelement());
        auto* hebel = dynamic_cast<TTDB40BedienelementHebel*>(valve->Bedienelement());
        EXPECT_EQ(valve->Bedienelement() == nullptr, c.Expected == 0);
        EXPECT_EQ(rad != nullptr, c.Expected == 1);
        EXPECT_EQ(hebel != nullptr, c.Expected == 2);
        // A lever has a single projection and takes it from AusladungMin, here 120, while the 140
        // goes unused. The file has no element for the thickness, which therefore stays 0.
        if (hebel) {
            EXPECT_DOUBLE_EQ(hebel->GetLaenge(), 250);
            EXPECT_DOUBLE_EQ(hebel->Staerke(), 0);
            EXPECT_DOUBLE_EQ(hebel->Ausladung(), 120);
        }
    }
}

// "." is read whatever the user's separator, and the user's own separator as well.
TEST_F(ArmaturImportTest, NumbersUnderBothDecimalSeparators)
{
    const struct {
        const nlib::TFormatSettings& Format;
        const char16_t* Hoehe;
        double Expected;
    } cases[] = {
        {nlib::TFormatSettings::DeDE(), u"230.0", 230},
        {nlib::TFormatSettings::EnUS(), u"230.0", 230},
        {nlib::TFormatSettings::DeDE(), u"230,5", 230.5},
    };
    for (const auto& c : cases) {
        // The number format has to be in place before the import, because the texts are turned
        // into numbers there.
        TScopedFormat format(c.Format);
        TValveXml v;
        v.Hoehe = QString::fromUtf16(c.Hoehe);
        Import(FlanschFile(v));
        ASSERT_NE(FirstFlansch(), nullptr);
        // The widths are written as "80.5" in every row, so the sum 161 also proves that the point
        // is understood under the German format, even next to a height with a comma.
        EXPECT_DOUBLE_EQ(FirstFlansch()->Breite(), 161) << QString::fromUtf16(c.Hoehe).toStdString();
        EXPECT_DOUBLE_EQ(FirstFlansch()->Hoehe(), c.Expected) << QString::fromUtf16(c.Hoehe).toStdString();
    }
}

// The nearest size of series R1 (not the R2 size 52); a value that is no whole number links none.
TEST_F(ArmaturImportTest, DimWertChoosesTheNearestSize)
{
    // Worked distances: 52 is 2 from 50 and 13 from 65, so 50 is taken; 60 is 10 from 50 and 5
    // from 65, so 65 is taken. The three texts that are not whole numbers still import the valve,
    // just without a link.
    const struct {
        const char16_t* DimWert;
        int32_t Expected; // 0: no dimension
    } cases[] = {{u"52", 50}, {u"60", 65}, {u"50", 50}, {u"52.5", 0}, {u"", 0}, {u"DN50", 0}};
    for (const auto& c : cases) {
        TValveXml v;
        v.DimWert = QString::fromUtf16(c.DimWert);
        Import(FlanschFile(v));
        ASSERT_NE(FirstFlansch(), nullptr);
        TRohrDimension* dim = FirstFlansch()->GetDimensionLink();
        // A missing link is mapped to 0, which no size in the fixture uses, so one comparison
        // covers both outcomes.
        EXPECT_EQ(dim ? dim->Wert() : 0, c.Expected) << QString::fromUtf16(c.DimWert).toStdString();
    }
}

// Elements of other names below a manufacturer stand for their own kind, type and valve.
TEST_F(ArmaturImportTest, ValveRightUnderAManufacturer)
{
    TValveXml v;
    // The valve element sits where a kind is expected, and its one name serves three levels: F5
    // selects FTF_15 for the kind, the whole text names the type, and the element itself is the
    // valve. The second manufacturer has a child with no content, to show that such a node does
    // not stop the import.
    Import(File(Node(u"ArmaturNde"_s, u"KSB"_s, v.Xml().replace(u"Name=\"x\""_s, u"Name=\"Einzel F5\""_s)) +
                Node(u"ArmaturNde"_s, u"ARI"_s, Node(u"Leer"_s, u"Nichts"_s, QString()))));
    auto* art = Ext().FlanschArmatur()->GetListItem(0)->GetListItem(0);
    EXPECT_EQ(art->EN5581(), TEN_558_1::FTF_15);
    ASSERT_EQ(art->GetCount(), 1);
    EXPECT_EQ(art->GetListItem(0)->Name(), u"Einzel F5"_s);
    EXPECT_EQ(art->GetListItem(0)->Caption(), uR"(KSB\FTF-15\Einzel F5)"_s);
    ASSERT_EQ(art->GetListItem(0)->GetCount(), 1);
    EXPECT_NE(dynamic_cast<TTDB40ArmaturArtVentil*>(art->GetListItem(0)->GetArmatur(0)->ArmaturArt()), nullptr);
    auto* leer = Ext().FlanschArmatur()->GetListItem(1)->GetListItem(0);
    EXPECT_EQ(leer->Name(), u"Nichts"_s);
    EXPECT_EQ(leer->GetCount(), 0) << "an element without children gives an empty kind";
}

// A file that names no encoding is read as Latin-1, so its umlauts carry their meaning.
TEST_F(ArmaturImportTest, UndeclaredEncodingReadAsLatin1)
{
    TValveXml v;
    v.ArmaturTyp = u"Schrägsitz"_s;
    QString text = FlanschFile(v, u"Sonstige"_s);
    // Taking the encoding out of the declaration has to happen before the text is turned into
    // bytes, so that the file really says nothing about its Latin-1 content.
    text.replace(u" encoding=\"UTF-8\""_s, QString());
    Ext().LoadTDB30ArmaturData(Write(text.toLatin1()));
    ASSERT_NE(FirstFlansch(), nullptr);
    EXPECT_NE(dynamic_cast<TTDB40ArmaturArtSchraegsitz*>(FirstFlansch()->ArmaturArt()), nullptr);
}

// Both halves use the same text. The first gives it valid bytes behind a leading line break, and
// the second gives it bytes that contradict the declared encoding.
TEST_F(ArmaturImportTest, ALeadingLineBreakIsReadAndLatin1DeclaredAsUtf8IsRefusedWithItsLine)
{
    TValveXml v;
    v.ArmaturTyp = u"Schrägsitz"_s;
    const QString text = FlanschFile(v, u"Sonstige"_s);
    // An XML declaration normally has to be the very first thing in a document, so this line break
    // needs special treatment by the loader.
    Ext().LoadTDB30ArmaturData(Write("\r\n" + text.toUtf8()));
    ASSERT_NE(FirstFlansch(), nullptr);
    EXPECT_NE(dynamic_cast<TTDB40ArmaturArtSchraegsitz*>(FirstFlansch()->ArmaturArt()), nullptr);
    EXPECT_TRUE(m_reported.isEmpty());

    // The same file with its umlaut in Latin-1: shown as refused, and the catalogue stays.
    const QStringList before = Rows();
    // In Latin-1 the umlaut is one byte, and that byte followed by a plain letter is not a valid
    // UTF-8 sequence.
    QByteArray latin1 = text.toLatin1();
    latin1.insert(latin1.indexOf('\n') + 1, "\r\n\r\n");
    // This error takes both ways: it is thrown to the caller and also reported to the handler.
    EXPECT_THROW(Ext().LoadTDB30ArmaturData(Write(latin1)), nlib::Exception);
    EXPECT_EQ(m_reported,
              QStringList{u"Fehlerhaftes xml Document: Zeile 4 ist nicht in der erklärten Kodierung \"UTF-8\""_s});
    EXPECT_EQ(Rows(), before);
}

// --- failures --------------------------------------------------------------------------------

QString Assertion(int line)
{
    // Messages are compared as whole texts, so the number tells which check ended the import and
    // not merely that one did.
    return u"Assertion fehlgeschlagen (TDB40.ArmaturGrp.Extended, Zeile %1)"_s.arg(line);
}

// Whatever fails, the catalogue is the one before the import and the error reaches the caller.
TEST_F(ArmaturImportTest, FailuresLeaveTheCatalogueAsItWas)
{
    TValveXml good;
    const QString valid = File(Tree(u"KSB"_s, u"F4"_s, u"A"_s, good.Xml()), Tree(u"Oventrop"_s, u"Kgh"_s, u"B"_s, good.Xml()));
    Import(valid);
    const QStringList before = Rows();
    // One flanged and one threaded valve: the rows that must survive each failing import below.
    ASSERT_EQ(before.size(), 2);

    TValveXml badNumber;
    // The second character is the letter O, not a zero, so the text is not a number.
    badNumber.BreiteRe = u"8O"_s;
    TValveXml missing;
    // A null field leaves the element out. The expected message quotes an empty text, so a missing
    // element is treated like an empty value.
    missing.Hoehe = QString();
    QString wrongSecond = valid;
    // The broken variants are cut from the valid file so that a single thing is wrong in each. The
    // quotes in the replacement for the first list keep it to the complete attribute value.
    wrongSecond.replace(u"Whitworth Rohrgewinde"_s, u"Gewinde"_s);
    QString noThird = valid;
    noThird.replace(Node(u"ArmaturLst"_s, u"Pressfitting"_s, QString()), QString());
    QString wrongFirst = valid;
    wrongFirst.replace(u"\"Flansch\""_s, u"\"Flanschen\""_s);
    const QString head = u"<?xml version=\"1.0\"?>"_s;
    // The rows go from the root element inward to the single value. An empty root and a wrongly
    // named first list end at the same check. The bad number and the missing element come late,
    // when part of the tree has already been read, so they show that nothing half-read gets into
    // the catalogue.
    const struct {
        QString Text;
        QString Message;
    } cases[] = {
        {head + u"<Armaturen/>"_s, Assertion(686)},
        {wrongFirst, Assertion(696)},
        {wrongSecond, Assertion(701)},
        {noThird, Assertion(706)},
        {head + u"<ArmaturGrp/>"_s, Assertion(696)},
        {u"<?xml version=\"1.0\"?><ArmaturGrp><Liste Name=\"Flansch\"/></ArmaturGrp>"_s, Assertion(673)},
        {File(Node(u"Hersteller"_s, u"KSB"_s, QString())), Assertion(662)},
        {File(Tree(u"KSB"_s, u"F4"_s, u"A"_s, Node(u"Ventil"_s, u"x"_s, u"<Hoehe>1</Hoehe>"_s))), Assertion(614)},
        {File(Node(u"ArmaturNde"_s, u"KSB"_s, Node(u"Ventil"_s, u"x"_s, u"<Hoehe>1</Hoehe>"_s))), Assertion(614)},
        {FlanschFile(badNumber), u"'8O' ist kein gültiger Gleitkommawert für Typ Double"_s},
        {FlanschFile(missing), u"'' ist kein gültiger Gleitkommawert für Typ Double"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        try {
            Import(c.Text);
            // A non-fatal failure, so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const nlib::Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        EXPECT_EQ(Rows(), before);
        // The caption is checked on its own, as it is derived from the names of the levels above
        // the type.
        EXPECT_EQ(Ext().FlanschArmatur()->GetListItem(0)->GetListItem(0)->GetListItem(0)->Caption(), uR"(KSB\FTF-14\A)"_s);
    }
    // Errors in the content go to the caller alone. They do not pass through the handler as load
    // errors do.
    EXPECT_TRUE(m_reported.isEmpty());
}

// A file that cannot be loaded is shown to the user; the import then stops at the document check.
TEST_F(ArmaturImportTest, LoadErrorsAreShownAndStopTheImport)
{
    Import(FlanschFile(TValveXml()));
    const QStringList before = Rows();
    // Overwrites the file imported just before, which is harmless because the catalogue is already
    // in memory.
    const QString broken = Write("no xml at all");
    const QString absent = m_dir.filePath(u"fehlt.xml"_s);
    // Three ways to have no document: a file that is not XML, a path without a file, and an empty
    // name.
    for (const QString& name : {broken, absent, QString()}) {
        // Cleared in each round, so that the count of one below belongs to this file alone.
        m_reported.clear();
        try {
            Ext().LoadTDB30ArmaturData(name);
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const nlib::EAssertionFailed& e) {
            // With nothing loaded the root check fails, with the same number as for a wrong root
            // element.
            EXPECT_EQ(e.Message(), Assertion(686));
        }
        EXPECT_EQ(m_reported.size(), 1) << name.toStdString();
        EXPECT_EQ(Rows(), before);
    }
}

// --- after the import ------------------------------------------------------------------------

// Stored and read back the catalogue lists the same rows; Setup derives the captions again.
TEST_F(ArmaturImportTest, ImportedCatalogueSurvivesTheObjectStream)
{
    TValveXml v;
    v.Hebel = u"250"_s;
    // The name needs real quotes after parsing, and since Node() does not escape, they are put in
    // as entities.
    Import(File(Tree(u"KSB \"Spezial\""_s.replace(u'"', u"&quot;"_s), u"Klappen K1"_s, u"A"_s, v.Xml()),
                Tree(u"Oventrop"_s, u"Kgh"_s, u"B"_s, v.Xml()), Tree(u"Viega"_s, u"Schieber"_s, u"C"_s, v.Xml())));
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 3);
    // In a row the quotes within the name are doubled, as is usual in CSV text. The marker K1 has
    // turned the kind into "FTF-20".
    EXPECT_TRUE(rows[0].startsWith(uR"("Flansch","KSB ""Spezial""","FTF-20","A","DN 50",Klappe,)"_s)) << rows[0].toStdString();

    // Clone returns a new object that the caller owns. It is held as the base type and cast for
    // use.
    std::unique_ptr<nlib::TObject> copy(nlib::TNLIO::Clone(&m_doc));
    auto* clone = dynamic_cast<TTDB40*>(copy.get());
    ASSERT_NE(clone, nullptr);
    clone->Root()->Setup();
    TTDB40ExtendedArmaturGrp& ext = *clone->Root()->ArmaturGrp()->ExtendedArmaturGrp();
    nlib::TStringList back;
    ext.FillList(back);
    EXPECT_EQ(Texts(back), rows);
    auto* type = ext.FlanschArmatur()->GetListItem(0)->GetListItem(0)->GetListItem(0);
    // The caption carries the quotes singly, since the doubling belongs to the row format.
    EXPECT_EQ(type->Caption(), uR"(KSB "Spezial"\FTF-20\A)"_s);
    EXPECT_EQ(type->EN_558_1(), TEN_558_1::FTF_20);
}

} // namespace

} // namespace tdb40armaturimporttest
