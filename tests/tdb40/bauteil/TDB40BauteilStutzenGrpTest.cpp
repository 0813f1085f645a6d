// The nozzle groups: their fixed children per material, the nozzle lengths the catalogue
// offers per nozzle type, dimension, pressure and connection diameter, and the legacy import
// with its paths and order.

#include "tdb40/bauteil/FlanschTest.h"

#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "nlib/util/Exception.h"

#include <QFile>
#include <QTemporaryDir>

#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

/// A steel and a stainless nozzle group in the test group, the flange fixture's DN 50 flange,
/// a thread dimension and a list of seamless tubes for the flanged nozzles' pipes.
class StutzenGrpTest : public FlanschTest {
protected:
    // Builds the catalogue anew for each test. The flange is not made here: m_flansch stays null
    // until a test assigns it, which has to happen before AddFlanschStutzen links it.
    void SetUp() override
    {
        // The base fixture goes first, because the lines below already add to the group and the
        // root reached through m_db.
        FlanschTest::SetUp();
        m_stahl = new TBauStahlStutzenGrp(&m_db.Grp(), TWerkstoffTyp::wsStahl);
        m_db.Grp().Add(m_stahl);
        m_edelstahl = new TBauEdelstahlStutzenGrp(&m_db.Grp(), TWerkstoffTyp::wsEdelstahl);
        m_db.Grp().Add(m_edelstahl);
        m_rohre = m_db.Grp().AddList<TBauNahtlosStahlRohrLinkList>();
        // The thread dimension goes into the root's basic group, not the test group, so nozzles
        // only link to it. Its name is what the storage test reads back through that link.
        m_gewinde = m_db.Root().BasicGrp()->DimensionGrp()->GewindeDimensionList()->Add();
        m_gewinde->SetName(u"R 1"_s);
        m_gewinde->SetDurchm(33.25);
        m_gewinde->SetKernDurchm(30.3);
    }

    /// A flanged nozzle on the DN 50 flange and a pipe of the inner diameter given (wall 3).
    void AddFlanschStutzen(TNenndruckTyp pn, double rohrInnen, double rohrLaenge)
    {
        // The pipe takes its outer diameter, so the wall counts twice: an inner diameter of 46
        // gives 46 + 2 * 3 = 52. The 6 below has to change together with the wall of 3.
        TBauNahtlosStahlRohr* rohr = m_rohre->Add();
        rohr->SetWandst(3);
        rohr->SetDurchm(rohrInnen + 6);
        // GetPNList returns null for pnNone, so callers must pass a pressure stage that has its
        // own list.
        TBauFlanschStutzen* s = m_stahl->FlanschStutzenGrp()->GetPNList(pn)->Add();
        s->FlanschLink()->SetTypedObject(m_flansch);
        s->RohrLink()->SetTypedObject(rohr);
        s->SetRohrLaenge(rohrLaenge);
    }

    // A template because the straight and the conical thread nozzles of both materials sit in
    // different list classes; the element only needs DimLink and SetLaenge.
    template<class L> void AddGewinde(L* list, double laenge)
    {
        auto* g = list->Add();
        g->DimLink()->SetTypedObject(m_gewinde);
        g->SetLaenge(laenge);
    }

    TBauStahlStutzenGrp* m_stahl = nullptr;
    TBauEdelstahlStutzenGrp* m_edelstahl = nullptr;
    TBauNahtlosStahlRohrLinkList* m_rohre = nullptr;
    TGewindeDimension* m_gewinde = nullptr;
    // Set by the test that needs flanged nozzles; null otherwise.
    TBauVorschweissFlansch* m_flansch = nullptr;
};

// Checks the children by position as well as by name, so inserting or reordering a list in a group
// fails here. The stainless group has the first five lists of the steel group and neither the
// conical ones nor the oval flange.
TEST_F(StutzenGrpTest, TheGroupsHoldTheirListsInFixedOrder)
{
    const struct {
        TNLCustomNode* group;
        int32_t count;
        std::vector<QString> names;
    } rows[] = {
        {m_stahl, 8,
         {u"Muffe"_s, u"Entleerrohr"_s, u"Verteileranschlussmuffe"_s, u"Flanschstutzen"_s, u"Gewindestutzen"_s,
          u"Gewindestutzen konisch"_s, u"Konischer Stutzen"_s, u"Ovalflansch"_s}},
        {m_edelstahl, 5,
         {u"Muffe"_s, u"Entleerrohr"_s, u"Verteileranschlussmuffe"_s, u"Flanschstutzen"_s, u"Gewindestutzen"_s}},
        {m_stahl->FlanschStutzenGrp(), 5, {u"PN 06"_s, u"PN 10"_s, u"PN 16"_s, u"PN 25"_s, u"PN 40"_s}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.group->GetName().toStdString());
        // Fatal on purpose: with a wrong count the loop could call GetName on a null item. It also
        // ends the whole test, so later rows are not checked then.
        ASSERT_EQ(r.group->GetCount(), r.count);
        for (int32_t i = 0; i < r.count; ++i)
            EXPECT_EQ(r.group->GetItem(i)->GetName(), r.names[size_t(i)]) << i;
        // Both neighbours of the valid range, count and -1, must give null.
        EXPECT_EQ(r.group->GetItem(r.count), nullptr);
        EXPECT_EQ(r.group->GetItem(-1), nullptr);
    }
    EXPECT_EQ(m_stahl->GetName(), u"Stutzen"_s);
    // Compares the object itself, not its name: the getter and the last index must lead to the
    // same list.
    EXPECT_EQ(m_stahl->GetItem(7), m_stahl->OvalFlanschList());
    EXPECT_EQ(m_edelstahl->MuffeList()->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl) << "the lists take the group's material";
    EXPECT_EQ(m_stahl->FlanschStutzenGrp()->PN40List()->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(m_stahl->FlanschStutzenGrp()->GetPNList(TNenndruckTyp::pnNone), nullptr);
    EXPECT_EQ(m_stahl->FlanschStutzenGrp()->GetPNList(TNenndruckTyp::pn25), m_stahl->FlanschStutzenGrp()->PN25List());
}

// Calls FillStutzenLaengen once per row on one shared catalogue. A thread nozzle yields its own
// length, a flanged one the flange's overall height plus its pipe length.
TEST_F(StutzenGrpTest, TheLengthsFollowTheNozzleTypeDimensionPressureAndConnectionDiameter)
{
    m_flansch = NewVorschweissFlansch();
    // Taken from the flange rather than written as a number, so the expected lengths follow the
    // fixture's flange.
    const double h = m_flansch->GetGesamtHoehe();
    // The four inner diameters lie on and just beyond the tolerance of 4 around 50: 46 and 54 are
    // accepted, 45.5 and 54.5 differ by 4.5 and drop out. A connection diameter of 0 switches this
    // filter off. The different pipe lengths tell which entry produced a result.
    AddFlanschStutzen(TNenndruckTyp::pn16, 46, 10);
    AddFlanschStutzen(TNenndruckTyp::pn16, 54, 20);
    AddFlanschStutzen(TNenndruckTyp::pn16, 45.5, 30);
    AddFlanschStutzen(TNenndruckTyp::pn16, 54.5, 40);
    AddFlanschStutzen(TNenndruckTyp::pn10, 54.5, 100);
    // The length 50 occurs in the straight and in the conical list. The expected 50, 80, 50 thus
    // shows that results are neither sorted nor freed of duplicates.
    AddGewinde(m_stahl->GewindeStutzenList(), 50);
    AddGewinde(m_stahl->GewindeStutzenList(), 80);
    AddGewinde(m_stahl->GewindeStutzenKonischList(), 50);
    AddGewinde(m_edelstahl->GewindeStutzenList(), 60);
    // Catalogued, but no type asks for their lengths.
    m_stahl->MuffeList()->Add()->DimLink()->SetTypedObject(m_gewinde);
    m_stahl->OvalFlanschList()->Add()->DimLink()->SetTypedObject(m_gewinde);

    TCustomDimension* dn50 = Dim(50);
    // The rows for stMuffe, stOvalflansch and stLosflansch pass a dimension and pressure that do
    // find entries under another type, so their empty result comes from the type alone.
    const struct {
        const char* what;
        TBauStutzenGrp* group;
        TStutzenTyp typ;
        TCustomDimension* dim;
        TNenndruckTyp pn;
        double anschluss;
        std::vector<double> expected;
    } rows[] = {
        {"steel: straight, then conical", m_stahl, TStutzenTyp::stGewinde, m_gewinde, TNenndruckTyp::pnNone, 0, {50, 80, 50}},
        {"stainless: straight only", m_edelstahl, TStutzenTyp::stGewinde, m_gewinde, TNenndruckTyp::pnNone, 0, {60}},
        {"no thread dimension", m_stahl, TStutzenTyp::stGewinde, nullptr, TNenndruckTyp::pnNone, 0, {}},
        {"pn16 within 4 of 50", m_stahl, TStutzenTyp::stFlansch, dn50, TNenndruckTyp::pn16, 50, {h + 10, h + 20}},
        {"pn16 any diameter", m_stahl, TStutzenTyp::stFlansch, dn50, TNenndruckTyp::pn16, 0, {h + 10, h + 20, h + 30, h + 40}},
        {"pn10 only its list", m_stahl, TStutzenTyp::stFlansch, dn50, TNenndruckTyp::pn10, 0, {h + 100}},
        {"pnNone", m_stahl, TStutzenTyp::stFlansch, dn50, TNenndruckTyp::pnNone, 0, {}},
        {"flanged without dimension", m_stahl, TStutzenTyp::stFlansch, nullptr, TNenndruckTyp::pn16, 0, {}},
        {"stMuffe", m_stahl, TStutzenTyp::stMuffe, m_gewinde, TNenndruckTyp::pn16, 0, {}},
        {"stOvalflansch", m_stahl, TStutzenTyp::stOvalflansch, m_gewinde, TNenndruckTyp::pn16, 0, {}},
        {"stLosflansch", m_stahl, TStutzenTyp::stLosflansch, dn50, TNenndruckTyp::pn16, 0, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The -1 stands for a caller's earlier content. A row without matches must leave exactly
        // this one value, and a row with matches must add behind it.
        std::vector<double> laengen{-1};
        r.group->FillStutzenLaengen(r.typ, r.dim, r.pn, r.anschluss, laengen);
        std::vector<double> expected{-1};
        expected.insert(expected.end(), r.expected.begin(), r.expected.end());
        EXPECT_EQ(laengen, expected) << "appended behind what was there";
    }
}

/// A legacy export of the entries given as (path, body), IDs from 100 on unless the body's
/// entry names its own ID; every entry holds the component's master data.
QString WriteStutzenExport(const QString& file, std::initializer_list<std::tuple<QString, int, QString>> entries)
{
    QString xml = u"<?xml version=\"1.0\"?>\n<TDB30>\n"_s;
    // The ID fills both places marked %2, so 101 gives ID="101" and A101. The body is inserted
    // last, so a percent sign in it is not taken for a placeholder. Path and body go in unescaped
    // and must already be valid XML.
    for (const auto& [path, id, body] : entries)
        xml += u"<E Path=\"%1\" ID=\"%2\"><FEPAID>A%2</FEPAID><WerkstoffID>0</WerkstoffID>"
               u"<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/><HideTitle>Nein</HideTitle>"
               u"<VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/><Benennung/><Kurztext1/><Kurztext2/>"
               u"<Kurztext3/><Abmessungen/><ZeichnungsNr/><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
               u"<EPreis>0</EPreis><FPreis>0</FPreis><Gewicht>1</Gewicht>%3</E>\n"_s.arg(path)
                   .arg(id)
                   .arg(body);
    xml += u"</TDB30>\n"_s;
    // The file is closed, and its buffer flushed, when f goes out of scope on return, before the
    // caller can open it for the import.
    QFile f(file);
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml.toUtf8());
    return file;
}

// Numbers are written with a decimal comma. This constant must stay above kMuffe and kKonus: they
// are built from it, and constants in one source file are initialised in the order they are
// defined.
const QString kRohr = u"<D>33,7</D><s>3,2</s>"_s;
const QString kMuffe = kRohr + u"<H>30</H>"_s;
const QString kKonus = kRohr + u"<Dk>26,9</Dk><Hk>20</Hk><H>80</H><f>0</f><Da>0</Da><Ha>0</Ha><Stutzen>Ja</Stutzen>"_s;
const QString kFlansch = u"<FlanschID>0</FlanschID><RohrID>0</RohrID><Hr>100</Hr>"_s;

// Entry 110 lies directly under Stahl and reaches no list, hence the count of 0 for
// VertAnschlMuffeList. Entry 113 names an oval flange for stainless steel, where the group has no
// such list; the import must pass over it without an error.
TEST_F(StutzenGrpTest, TheLegacyImportFillsEveryListFromItsPath)
{
    QTemporaryDir dir;
    const QString file = WriteStutzenExport(
        dir.filePath(u"stutzen.xml"_s),
        {{uR"(\Bauteile\Stahl\Muffe\Muffe)"_s, 101, kMuffe},
         {uR"(\Bauteile\Stahl\Muffe\Entleerrohr)"_s, 102, kMuffe + u"<Hg>20</Hg>"_s},
         {uR"(\Bauteile\Stahl\Stutzen\Flanschstutzen\PN 06)"_s, 103, kFlansch},
         {uR"(\Bauteile\Stahl\Stutzen\Flanschstutzen\PN 40)"_s, 104, kFlansch},
         {uR"(\Bauteile\Stahl\Stutzen\Flanschstutzen\PN 40)"_s, 105, kFlansch},
         {uR"(\Bauteile\Stahl\Stutzen\Gewindestutzen)"_s, 106, kRohr},
         {uR"(\Bauteile\Stahl\Stutzen\Konischer Stutzen)"_s, 107, kKonus},
         {uR"(\Bauteile\Stahl\Stutzen\Gewindestutzen konisch)"_s, 108, kRohr},
         {uR"(\Bauteile\Stahl\Stutzen\Ovalflansch)"_s, 109, kRohr},
         {uR"(\Bauteile\Stahl\Verteileranschlussmuffe)"_s, 110, kMuffe},
         {uR"(\Bauteile\Edelstahl\Muffe\Muffe)"_s, 111, kMuffe},
         {uR"(\Bauteile\Edelstahl\Stutzen\Gewindestutzen)"_s, 112, kRohr},
         {uR"(\Bauteile\Edelstahl\Stutzen\Ovalflansch)"_s, 113, kRohr}});
    // Both groups read through the same handler into one document, so the IDs must differ across
    // materials too; a repeated ID raises.
    TTDB30ImportHandler h(&m_db.Doc(), file);
    m_stahl->TDB30Import(h);
    m_edelstahl->TDB30Import(h);
    const struct {
        TNLCustomNode* list;
        int32_t count;
    } rows[] = {{m_stahl->MuffeList(), 1},
                {m_stahl->EntleerrohrList(), 1},
                {m_stahl->VertAnschlMuffeList(), 0},
                {m_stahl->FlanschStutzenGrp()->PN06List(), 1},
                {m_stahl->FlanschStutzenGrp()->PN16List(), 0},
                {m_stahl->FlanschStutzenGrp()->PN40List(), 2},
                {m_stahl->GewindeStutzenList(), 1},
                {m_stahl->GewindeStutzenKonischList(), 1},
                {m_stahl->KonischerStutzenList(), 1},
                {m_stahl->OvalFlanschList(), 1},
                {m_edelstahl->MuffeList(), 1},
                {m_edelstahl->GewindeStutzenList(), 1}};
    // The rows carry no text, so the running number identifies the failing one.
    int n = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(n++);
        EXPECT_EQ(r.list->GetCount(), r.count);
    }
    EXPECT_EQ(m_stahl->EntleerrohrList()->GetListItem(0)->GewindeLaenge(), 20);
    // Index 1 is the second PN 40 entry; its 100 comes from Hr in kFlansch.
    EXPECT_EQ(m_stahl->FlanschStutzenGrp()->PN40List()->GetListItem(1)->StoredRohrLaenge(), 100);
}

TEST_F(StutzenGrpTest, TheSteelGroupImportsTheConicalNozzlesBeforeTheSockets)
{
    // One legacy ID twice: the entry read second raises before its values are read, so the
    // values that stand show the order.
    QTemporaryDir dir;
    // The socket stands first in the file, so reading in file order would fill it and fail on the
    // cone. Only an import that asks for the conical path first gives the values below.
    const QString file = WriteStutzenExport(dir.filePath(u"reihenfolge.xml"_s),
                                            {{uR"(\Bauteile\Stahl\Muffe\Muffe)"_s, 7, kMuffe},
                                             {uR"(\Bauteile\Stahl\Stutzen\Konischer Stutzen)"_s, 7, kKonus}});
    TTDB30ImportHandler h(&m_db.Doc(), file);
    try {
        m_stahl->TDB30Import(h);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(u"TDB30ID 7 existiert bereits"_s)) << e.what();
    }
    ASSERT_EQ(m_stahl->KonischerStutzenList()->GetCount(), 1);
    EXPECT_EQ(m_stahl->KonischerStutzenList()->GetListItem(0)->Laenge(), 80);
    // Whether the refused socket remains in the list is left open. If it does, its length must
    // still be 0 and not the 30 from the export.
    ASSERT_LE(m_stahl->MuffeList()->GetCount(), 1);
    if (m_stahl->MuffeList()->GetCount() == 1)
        EXPECT_EQ(m_stahl->MuffeList()->GetListItem(0)->Laenge(), 0) << "not read";

    // A bad entry stops the import; what was read before stays.
    const QString bad = WriteStutzenExport(dir.filePath(u"fehler.xml"_s),
                                           {{uR"(\Bauteile\Edelstahl\Muffe\Muffe)"_s, 1, kMuffe},
                                            {uR"(\Bauteile\Edelstahl\Muffe\Entleerrohr)"_s, 2, kMuffe}});
    // The second entry lacks the Hg value that the drain pipe in the previous test carries. Its
    // IDs 1 and 2 are new to the document, so the error is not the duplicate ID again.
    TTDB30ImportHandler h2(&m_db.Doc(), bad);
    EXPECT_THROW(m_edelstahl->TDB30Import(h2), Exception);
    EXPECT_EQ(m_edelstahl->MuffeList()->GetCount(), 1);
}

// Saves one linked and one plain part and looks both up again in the loaded copy; the fixture's
// pointers still refer to the original database.
TEST_F(StutzenGrpTest, TheGroupsAreStoredAndLoadedBackWithTheirParts)
{
    AddGewinde(m_stahl->GewindeStutzenKonischList(), 50);
    TBauMuffe* m = m_edelstahl->MuffeList()->Add();
    m->SetInnenDurchm(27.3);
    m->SetWandst(3.2);
    m->SetLaenge(30);
    QTemporaryDir dir;
    // Owns the loaded database, so it must outlive the pointers taken from it below.
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"stutzen.tdb"_s));
    TBauteilTestGrp* grp = TBauteilDB::RootOf(*loaded).TestGrp();
    auto* stahl = grp->List<TBauStahlStutzenGrp>();
    ASSERT_NE(stahl, nullptr);
    ASSERT_EQ(stahl->GewindeStutzenKonischList()->GetCount(), 1);
    // The name belongs to the thread dimension, so this holds only if the link was restored as
    // well.
    EXPECT_EQ(stahl->GewindeStutzenKonischList()->GetListItem(0)->GewindeName(), u"R 1"_s);
    TBauEdelstahlStutzenGrp* edel = nullptr;
    for (int32_t i = 0; i < grp->GetCount() && !edel; ++i)
        edel = dynamic_cast<TBauEdelstahlStutzenGrp*>(grp->GetItem(i));
    ASSERT_NE(edel, nullptr);
    ASSERT_EQ(edel->MuffeList()->GetCount(), 1);
    // The outer diameter follows from the stored values: 27.3 + 2 * 3.2 = 33.7. The tolerance
    // absorbs the rounding of that sum.
    EXPECT_NEAR(edel->MuffeList()->GetListItem(0)->Durchm(), 33.7, 1e-12);
}

} // namespace
} // namespace tdb40::test
