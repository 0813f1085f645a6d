/*
 * Builds separator definitions in the HYS group of a real database document and checks how the
 * kinds, the material groups and the database as a whole treat them. The fixture makes a fresh
 * document for a test, and Add puts definitions into the list of their kind, so the raw pointers
 * it hands back belong to a tree that lives as long as that document. The later tests push the
 * document through saving, loading and reduction. They compare it by its stored bytes, which Body
 * cuts free of the changing header and Reload turns back into a set-up document. Setup has to run
 * before bytes are compared, because Reload runs it too.
 */
#include <gtest/gtest.h>

#include "tdb40/productdef/ProductDefSample.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLBinIOSystemHeader.h"
#include "nlib/core/TNLIO.h"
#include "nlib/util/TNLLog.h"
#include "nlib/core/TNLOwnerSegment.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40HYSDefGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"

#include <QBuffer>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdb40hysdeftest {

namespace {

/// A real parts-database document; the separator definitions go into its HYS group.
class ProductDefHYS : public ::testing::Test {
protected:
    // gtest constructs the fixture anew for every test, so definitions added in one test cannot
    // widen a band or a maximum in another.
    std::unique_ptr<TTDB40> tdb = std::make_unique<TTDB40>();

    THYSDefGrp& Grp() const { return *tdb->Root()->HYSDefGrp(); }
    THYSDefWSGrp& Stahl() const { return *Grp().StahlHYSGrp(); }

    // Makes a definition through the list of its kind, so the list decides the class. The kind
    // must have a list: hysNone answers null and would be dereferenced here. Without an explicit
    // set the definition is offered to all three applications, which keeps tests that are only
    // about throughput free of application filtering.
    static THYSDef* Add(THYSDefWSGrp& ws, THYSTyp typ, double maxDurchsatz,
                        TApplicationTyps appl = {TApplicationTyp::atKP7, TApplicationTyp::atKOV40,
                                                 TApplicationTyp::atKOV40erp})
    {
        auto* def = dynamic_cast<THYSDef*>(ws.GetHYSDefLinkList(typ)->Add());
        // ASSERT_NE returns without a value and so cannot be used in a function with a result. The
        // failure is recorded here, and the guard below keeps the null pointer from being used
        // before it goes back to the caller.
        EXPECT_NE(def, nullptr);
        if (def) {
            def->SetMaxDurchsatz(maxDurchsatz);
            def->SetApplicationTyps(appl);
        }
        return def;
    }
};

/// The plain or compressed stored form of a document.
QByteArray SaveTDB(TTDB40& tdb, nlib::TNLStreamTyp typ)
{
    // The buffer writes into its own internal array, and data() hands that out as an implicitly
    // shared QByteArray that stays valid after the buffer is gone.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    nlib::TNLIO::Save(&buffer, &tdb, typ);
    return buffer.data();
}

/// The stored bytes after the application header, which every save changes (count, time).
QByteArray Body(TTDB40& tdb)
{
    // The offset follows the header types through their sizes, but the two literal 6s do not. A
    // change to the layout in front of the body has to be carried over here, or the comparisons
    // would take in header bytes that differ between saves.
    constexpr qsizetype kAfterHeader =
        6 + nlib::TNLBinIOSystemHeader::Size + 6 + qsizetype(sizeof(nlib::TNLApplHeader));
    // The plain form is used whatever form a document was loaded from, so documents that came from
    // Bin and ZBin can be compared byte for byte.
    return SaveTDB(tdb, nlib::TNLStreamTyp::Bin).mid(kAfterHeader);
}

/// Loads and sets up the stored form as loading the database does.
std::unique_ptr<TTDB40> Reload(const QByteArray& bytes)
{
    auto tdb = std::make_unique<TTDB40>();
    // QBuffer wants a pointer to a non-const array, so the bytes are copied. The copy is declared
    // before the buffer and therefore outlives it.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    tdb->LoadFromStream(&buffer);
    // Setup follows the load at once, so a reloaded document is in the same state as a built one
    // on which the test has called Setup.
    tdb->Root()->Setup();
    return tdb;
}

// Runs one row per kind through the steel group: the list is found by kind, a definition is made
// in it, and the definition then makes its own execution, chamber list and insulation group. The
// classes of these children differ by kind and are the main thing checked.
TEST_F(ProductDefHYS, KindsAnswerTheirTypesAndMakeTheirOwnChildren)
{
    // The type infos are held by reference because they are compared by address further down; a
    // copy would have another address.
    struct Case {
        THYSTyp typ;
        const nlib::TypeInfo& def;
        TFormTyp form;
        TVerteilerTyp verteiler;
        const nlib::TypeInfo& ausfList;
        const nlib::TypeInfo& ausf;
        const nlib::TypeInfo& kammerList;
        const nlib::TypeInfo& isoGrp;
        QString listName;
    };
    // The rows stand in the order of the group's children, since the loop also expects row k to be
    // child k of the group.
    const std::vector<Case> cases = {
        {THYSTyp::hysKlein, nlib::TypeOf<THYSKleinDef>(), TFormTyp::ftVierkant, TVerteilerTyp::vtNone,
         nlib::TypeOf<THYSVierkantAusfLinkList>(), nlib::TypeOf<THYSVierkantAusf>(),
         nlib::TypeOf<TKammerListDefLinkGrpVU1>(), nlib::TypeOf<THYSKleinIsoGrp>(), u"HYS-60 und 80"_s},
        {THYSTyp::hysVierkant, nlib::TypeOf<THYSVierkantDef>(), TFormTyp::ftVierkant, TVerteilerTyp::vtNone,
         nlib::TypeOf<THYSVierkantAusfLinkList>(), nlib::TypeOf<THYSVierkantAusf>(),
         nlib::TypeOf<TKammerListDefLinkGrpVU1>(), nlib::TypeOf<THYSVierkantIsoGrp>(), u"HYS-Vierkant"_s},
        {THYSTyp::hysVierkantROe, nlib::TypeOf<THYSVierkantMitReinigungDef>(), TFormTyp::ftVierkant,
         TVerteilerTyp::vtNone, nlib::TypeOf<THYSVierkantAusfLinkList>(), nlib::TypeOf<THYSVierkantAusf>(),
         nlib::TypeOf<TKammerListDefLinkGrpVU1>(), nlib::TypeOf<THYSVierkantIsoGrp>(),
         u"HYS-Vierkant mit Reinigungsöffnung"_s},
        {THYSTyp::hysRund, nlib::TypeOf<THYSRundDef>(), TFormTyp::ftRund, TVerteilerTyp::vtRundrohr,
         nlib::TypeOf<THYSRundAusfLinkList>(), nlib::TypeOf<THYSRundAusf>(), nlib::TypeOf<TKammerListDefLinkGrpR1>(),
         nlib::TypeOf<THYSRundIsoGrp>(), u"HYS-Rund"_s},
        {THYSTyp::hysRundROe, nlib::TypeOf<THYSRundMitReinigungDef>(), TFormTyp::ftRund, TVerteilerTyp::vtRundrohr,
         nlib::TypeOf<THYSRundAusfLinkList>(), nlib::TypeOf<THYSRundAusf>(), nlib::TypeOf<TKammerListDefLinkGrpR1>(),
         nlib::TypeOf<THYSRundIsoGrp>(), u"HYS-Rund mit Reinigungsöffnung"_s},
    };
    // hysNone stands for no kind and has no list. The five children counted next match the five
    // rows of the table.
    EXPECT_EQ(Stahl().GetHYSDefLinkList(THYSTyp::hysNone), nullptr);
    ASSERT_EQ(Stahl().GetCount(), 5);
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.def.Name().toStdString());
        nlib::TNLCustomListNode* list = Stahl().GetHYSDefLinkList(c.typ);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Stahl().GetItem(int32_t(k)), list);
        EXPECT_EQ(list->Name(), c.listName);
        THYSDef* def = Add(Stahl(), c.typ, 10);
        ASSERT_NE(def, nullptr);
        // Comparing the addresses of the type infos demands exactly this class. A dynamic_cast
        // would also accept a derived class, and the kinds with a cleaning opening could then pass
        // for the plain ones.
        EXPECT_EQ(&def->ClassType(), &c.def);
        EXPECT_EQ(def->HYSTyp(), c.typ);
        EXPECT_EQ(def->FormTyp(), c.form);
        EXPECT_EQ(def->VerteilerTyp(), c.verteiler);
        EXPECT_EQ(def->ObsoletKammerAnzahlTyp(), TKammerAnzahlTyp::ka1);
        EXPECT_EQ(def->GetSegmentID(), 112);
        EXPECT_EQ(def->WerkstoffTyp(), TWerkstoffTyp::wsStahl);
        // Only the small kind has a fourth child, its console list. It comes last, so the
        // insulation group stays at index 2 for all kinds.
        ASSERT_EQ(def->GetCount(), c.typ == THYSTyp::hysKlein ? 4 : 3);
        EXPECT_EQ(&def->CustomAusfList()->ClassType(), &c.ausfList);
        EXPECT_EQ(def->CustomAusfList()->Name(), u"Ausführungen"_s);
        EXPECT_EQ(&def->CustomIsoGrp()->ClassType(), &c.isoGrp);
        EXPECT_EQ(def->GetItem(2), def->CustomIsoGrp());
        auto* ausf = dynamic_cast<THYSAusf*>(def->CustomAusfList()->Add());
        ASSERT_NE(ausf, nullptr);
        EXPECT_EQ(&ausf->ClassType(), &c.ausf);
        EXPECT_EQ(ausf->GetSegmentID(), 112);
        EXPECT_TRUE(ausf->Name().isEmpty()) << "a separator execution gets no default name";
        EXPECT_EQ(&ausf->KammerDefList()->ClassType(), &c.kammerList);
    }
    // Item 0 is the definition that the first pass of the loop added. Index 3 holds its console
    // list and index 4 is already past the end, which answers null.
    auto* klein = dynamic_cast<THYSKleinDef*>(Stahl().HYSKleinDefLinkList()->GetItem(0));
    ASSERT_NE(klein, nullptr);
    ASSERT_NE(klein->CustomKonsoleList(), nullptr);
    EXPECT_EQ(klein->GetItem(3), klein->CustomKonsoleList());
    EXPECT_EQ(klein->GetItem(4), nullptr);
    EXPECT_EQ(klein->CustomKonsoleList()->Name(), u"Konsolen"_s);
}

// Sets a different number in each field, so a sum made from the wrong fields shows. The 999 values
// stand in the height that the kind must ignore.
TEST_F(ProductDefHYS, ChamberLengthsAndConnectionDistances)
{
    auto* klein = dynamic_cast<THYSKleinDef*>(Add(Stahl(), THYSTyp::hysKlein, 8));
    klein->SetEndabstandOben(100);
    klein->SetEndabstandUnten(80);
    klein->SetHoehe1(50);
    klein->SetHoehe2(400);
    klein->SetHoehe3(999); // not read by the small separator
    auto* vierkant = dynamic_cast<THYSVierkantDef*>(Add(Stahl(), THYSTyp::hysVierkant, 20));
    vierkant->SetHoehe3(900);
    vierkant->SetHoehe2(999); // not read by the large separators
    vierkant->SetEndabstandOben(120);
    vierkant->SetEndabstandUnten(110);
    // The small kind adds its two end distances to height 2: 100 + 400 + 80 = 580. The large kind
    // takes height 3 instead: 120 + 900 + 110 = 1130.
    EXPECT_EQ(klein->GesamtLaenge(), 580.0);
    EXPECT_EQ(vierkant->GesamtLaenge(), 1130.0);
    // Connection 0 of the small kind sits at height 1 plus height 2, 50 + 400 = 450, and the next
    // three take the lower, upper and lower end distance. The large kind alternates upper and
    // lower. Index 4 is past the last connection and gives 0, as does the negative index below.
    const double kleinAbstand[] = {450, 80, 100, 80, 0};
    const double vierkantAbstand[] = {120, 110, 120, 110, 0};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(klein->GetAnschlussAbstand(i), kleinAbstand[i]) << i;
        EXPECT_EQ(vierkant->GetAnschlussAbstand(i), vierkantAbstand[i]) << i;
    }
    EXPECT_EQ(klein->GetAnschlussAbstand(-1), 0.0);
}

// Checks the dimension link first empty, then set. An empty link must give a null dimension and an
// empty name rather than fail.
TEST_F(ProductDefHYS, ConnectionDimensionAndItsName)
{
    auto* klein = dynamic_cast<THYSKleinDef*>(Add(Stahl(), THYSTyp::hysKlein, 8));
    auto* rund = dynamic_cast<THYSRundDef*>(Add(Stahl(), THYSTyp::hysRund, 80));
    EXPECT_EQ(klein->AnschlussDim(), nullptr);
    EXPECT_TRUE(klein->AnschlussDimName().isEmpty());
    EXPECT_EQ(rund->AnschlussDim(), nullptr);
    EXPECT_TRUE(rund->AnschlussDimName().isEmpty());

    auto* gewinde = dynamic_cast<TGewindeDimension*>(nlib::TypeOf<TGewindeDimension>().Create());
    gewinde->SetWert(32);
    klein->AnschlussDimLink()->SetTypedObject(gewinde);
    auto* rohr = dynamic_cast<TRohrDimension*>(nlib::TypeOf<TRohrDimension>().Create());
    rohr->SetWert(80);
    rund->AnschlussDimLink()->SetTypedObject(rohr);
    EXPECT_EQ(klein->AnschlussDim(), gewinde);
    // The small kind passes on the full name of the dimension, while the large kind uses the short
    // title.
    EXPECT_EQ(klein->AnschlussDimName(), gewinde->GetName());
    EXPECT_EQ(rund->AnschlussDim(), rohr);
    EXPECT_EQ(rund->AnschlussDimName(), u"DN 80"_s) << "the large kinds name the short title";
    // Guards the check above: if both names of the pipe dimension were equal, it could not tell
    // which of them the large kind had used.
    EXPECT_NE(rohr->GetName(), rohr->GetShortTitle());
}

// Fills every steel list with several throughputs, so the largest entry of a list sets how far its
// kind reaches, then asks for values at and around the band ends.
TEST_F(ProductDefHYS, KindsForAThroughputOverTheBandFixture)
{
    for (double q : {8.0, 12.0})
        Add(Stahl(), THYSTyp::hysKlein, q);
    for (double q : {10.0, 25.0, 40.0})
        Add(Stahl(), THYSTyp::hysVierkant, q);
    for (double q : {15.0, 60.0})
        Add(Stahl(), THYSTyp::hysVierkantROe, q);
    for (double q : {50.0, 150.0})
        Add(Stahl(), THYSTyp::hysRund, q);
    for (double q : {50.0, 200.0})
        Add(Stahl(), THYSTyp::hysRundROe, q);
    using T = THYSTyp;
    struct Case {
        double q;
        THYSTyps expected;
    };
    // Upper ends are inclusive: 12 still gets the small kind, 150 the plain round one and 200 the
    // round one with a cleaning opening, while 201 is beyond every list. At 50 the plain square
    // kind is out, because its largest entry is 40, but the one with a cleaning opening reaches
    // 60. A throughput of 0 matches nothing.
    const std::vector<Case> cases = {
        {12, {T::hysKlein, T::hysVierkant, T::hysVierkantROe}},
        {50, {T::hysVierkantROe}}, // the round band starts above 50
        {55, {T::hysVierkantROe, T::hysRund, T::hysRundROe}},
        {150, {T::hysRund, T::hysRundROe}},
        {180, {T::hysRundROe}},
        {200, {T::hysRundROe}},
        {201, {}},
        {0, {}},
        {5, {T::hysKlein}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stahl().GetValidHYSTypes(c.q), c.expected) << c.q;
    // The stainless group holds no definitions yet, so the same value that gave three kinds in
    // steel gives none here.
    EXPECT_EQ(Grp().EdelstahlHYSGrp()->GetValidHYSTypes(12), THYSTyps{});

    // Without small separators the square band starts at 0.
    THYSDefWSGrp& edel = *Grp().EdelstahlHYSGrp();
    Add(edel, THYSTyp::hysVierkant, 10);
    Add(edel, THYSTyp::hysVierkantROe, 20);
    // 5 lies below both maxima, 10 and 20, so both square kinds answer. 15 is past the first
    // maximum and leaves only the kind with a cleaning opening.
    EXPECT_EQ(edel.GetValidHYSTypes(5), (THYSTyps{T::hysVierkant, T::hysVierkantROe}));
    EXPECT_EQ(edel.GetValidHYSTypes(15), THYSTyps{T::hysVierkantROe});
}

// Gives the definitions different applications, so that the largest throughput of a material
// depends on who asks.
TEST_F(ProductDefHYS, LargestThroughputByMaterialAndApplication)
{
    Add(Stahl(), THYSTyp::hysKlein, 12);
    Add(Stahl(), THYSTyp::hysVierkant, 40, TApplicationTyps{TApplicationTyp::atKP7});
    Add(Stahl(), THYSTyp::hysRund, 200, TApplicationTyps{TApplicationTyp::atKOV40});
    Add(*Grp().EdelstahlHYSGrp(), THYSTyp::hysRundROe, 90, TApplicationTyps{TApplicationTyp::atKOV40erp});
    struct Case {
        TWerkstoffTyp ws;
        TApplicationTyp appl;
        double expected;
    };
    // In steel, atKP7 sees 12 and 40 and gets 40; the 200 is offered to atKOV40 only. For
    // atKOV40erp just the small separator with the default set is left, hence 12. A group without
    // a match and a material without a group both give 0.
    const std::vector<Case> cases = {
        {TWerkstoffTyp::wsStahl, TApplicationTyp::atKP7, 40},
        {TWerkstoffTyp::wsStahl, TApplicationTyp::atKOV40, 200},
        {TWerkstoffTyp::wsStahl, TApplicationTyp::atKOV40erp, 12},
        {TWerkstoffTyp::wsEdelstahl, TApplicationTyp::atKP7, 0},
        {TWerkstoffTyp::wsEdelstahl, TApplicationTyp::atKOV40erp, 90},
        {TWerkstoffTyp::wsNone, TApplicationTyp::atKP7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Grp().GetMaxDurchsatz(c.ws, c.appl), c.expected) << int(c.ws) << "/" << int(c.appl);
    EXPECT_EQ(Grp().GetHYSGrp(TWerkstoffTyp::wsStahl), &Stahl());
    EXPECT_EQ(Grp().GetHYSGrp(TWerkstoffTyp::wsEdelstahl), Grp().EdelstahlHYSGrp());
    EXPECT_EQ(Grp().GetHYSGrp(TWerkstoffTyp::wsNone), nullptr);
}

// Fixes the child order, steel before stainless, along with the names and materials. An index past
// the end answers null.
TEST_F(ProductDefHYS, TheGroupsOfTheRoot)
{
    EXPECT_EQ(Grp().Name(), u"HYS"_s);
    ASSERT_EQ(Grp().GetCount(), 2);
    EXPECT_EQ(Grp().GetItem(0), &Stahl());
    EXPECT_EQ(Grp().GetItem(1), Grp().EdelstahlHYSGrp());
    EXPECT_EQ(Grp().GetItem(2), nullptr);
    EXPECT_EQ(Stahl().WerkstoffTyp(), TWerkstoffTyp::wsStahl);
    EXPECT_EQ(Grp().EdelstahlHYSGrp()->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(Stahl().Name(), u"Stahl"_s);
    EXPECT_EQ(Grp().EdelstahlHYSGrp()->Name(), u"Edelstahl"_s);
}

// Builds one definition each of three kinds across both materials, with fields of their own, and
// follows them through both stored forms. Equal bytes cover the fields that are not read back one
// by one.
TEST_F(ProductDefHYS, SavedPlainAndCompressedReloadSetUpAndSaveToTheSameBytes)
{
    auto* klein = dynamic_cast<THYSKleinDef*>(Add(Stahl(), THYSTyp::hysKlein, 8));
    klein->SetName(u"HYS 60"_s);
    klein->SetBreite(160);
    klein->SetKammergroesse(u"60x60"_s);
    klein->SetEndabstandOben(100);
    klein->SetEndabstandUnten(80);
    klein->SetHoehe1(50);
    klein->SetHoehe2(400);
    klein->SetEntleerungLaenge(30);
    klein->EntlueftungsSet()->SetArtikelNr(u"E-1"_s);
    // This list is told which class to make, unlike the other lists here, whose Add takes no
    // argument.
    klein->CustomKonsoleList()->Add(&nlib::TypeOf<TVerKonsoleDef>());
    auto* ausf = dynamic_cast<THYSAusf*>(klein->CustomAusfList()->Add());
    // The test pressure is what FindVerteilerAusf(10) uses after the reload to find this execution
    // again.
    ausf->SetPruefDruck(10);
    auto* rund = dynamic_cast<THYSRundMitReinigungDef*>(Add(*Grp().EdelstahlHYSGrp(), THYSTyp::hysRundROe, 150));
    rund->SetHoehe3(1200);
    rund->SetReinigungsOeffnungAbstand(300);
    rund->Magnetabscheider()->SetArtikelNr(u"M-1"_s);
    auto* vierkant = dynamic_cast<THYSVierkantMitReinigungDef*>(Add(Stahl(), THYSTyp::hysVierkantROe, 60));
    vierkant->SetEndbodenOffsetOben(7);
    vierkant->SetReinigungsOeffnungAbstand(250);
    // Setup fills the insulation group of the small separator, as the next check shows, so it must
    // run before the bytes are taken for comparison.
    tdb->Root()->Setup();
    ASSERT_NE(dynamic_cast<THYSKleinIsoGrp*>(klein->CustomIsoGrp())->GetPUIso1(), nullptr) << "set up";
    const QByteArray body = Body(*tdb);
    // A definition is set up as it joins its list, so the built document met the segment of
    // its insulation definitions first; a loaded one meets them in link order. From the first
    // load on the stored form stays the same.
    const QByteArray loadedBody = Body(*Reload(SaveTDB(*tdb, nlib::TNLStreamTyp::Bin)));
    // Only the length is compared here, because the first load may change the order of what is
    // stored. Equality byte by byte is demanded from loadedBody onwards.
    EXPECT_EQ(loadedBody.size(), body.size());

    for (nlib::TNLStreamTyp typ : {nlib::TNLStreamTyp::Bin, nlib::TNLStreamTyp::ZBin}) {
        SCOPED_TRACE(int(typ));
        std::unique_ptr<TTDB40> loaded = Reload(SaveTDB(*tdb, typ));
        EXPECT_EQ(loaded->LoadLog().Count(), 0);
        EXPECT_EQ(Body(*loaded), loadedBody);
        // Goes round a second time in the same form, so a difference that builds up with repeated
        // saving and loading would show.
        EXPECT_EQ(Body(*Reload(SaveTDB(*loaded, typ))), loadedBody);
        THYSDefGrp& g = *loaded->Root()->HYSDefGrp();
        auto* rKlein = dynamic_cast<THYSKleinDef*>(g.StahlHYSGrp()->HYSKleinDefLinkList()->GetItem(0));
        ASSERT_NE(rKlein, nullptr);
        EXPECT_EQ(rKlein->Name(), u"HYS 60"_s);
        EXPECT_EQ(rKlein->GesamtLaenge(), 580.0);
        EXPECT_EQ(rKlein->Kammergroesse(), u"60x60"_s);
        EXPECT_EQ(rKlein->EntlueftungsSet()->ArtikelNr(), u"E-1"_s);
        EXPECT_EQ(rKlein->CustomKonsoleList()->GetCount(), 1);
        EXPECT_EQ(rKlein->FindVerteilerAusf(10), rKlein->CustomAusfList()->GetItem(0));
        EXPECT_EQ(rKlein->Parent(), g.StahlHYSGrp()->HYSKleinDefLinkList());
        auto* rRund = dynamic_cast<THYSRundMitReinigungDef*>(g.EdelstahlHYSGrp()->HYSRundMitReinigungDefLinkList()->GetItem(0));
        ASSERT_NE(rRund, nullptr);
        EXPECT_EQ(rRund->Magnetabscheider()->ArtikelNr(), u"M-1"_s);
        EXPECT_EQ(rRund->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
        // Steel holds 8 and 60, both offered to atKP7. The 150 belongs to the stainless group and
        // must not count.
        EXPECT_EQ(g.GetMaxDurchsatz(TWerkstoffTyp::wsStahl, TApplicationTyp::atKP7), 60.0);
    }
}

// Works on a small sample document with a single definition. The stored bytes get their field
// names changed back to the older ones, and loading them must bring the values into the present
// fields.
TEST(ProductDefHYSFields, OlderFieldNamesAreReadIntoTheNewFields)
{
    tdb40::test::TSampleProductDefDoc doc(nlib::TypeOf<THYSVierkantDef>());
    auto* def = doc.NodeAs<THYSVierkantDef>();
    ASSERT_NE(def, nullptr);
    def->SetMaxDurchsatz(33);
    def->SetEndabstandOben(120);
    def->SetEndabstandUnten(110);
    const QByteArray old = nlib::test::Retable(tdb40::test::SaveProductDefDoc(doc), [](QString& type, QStringList& fields) {
        // Matches the end of the type name, since a prefix stands before the dot. Other types in
        // the table keep their field names.
        if (type.endsWith(u".THYSVierkantDef"_s)) {
            fields.replaceInStrings(u"FMaxDurchsatz"_s, u"FVolumenstrom"_s);
            fields.replaceInStrings(u"FEndabstandOben"_s, u"FRandOben"_s);
            fields.replaceInStrings(u"FEndabstandUnten"_s, u"FRandUnten"_s);
        }
    });
    // If the renaming had found nothing, the load below would read the present names and prove
    // nothing about the older ones.
    ASSERT_NE(old, tdb40::test::SaveProductDefDoc(doc));
    tdb40::test::TSampleProductDefDoc loaded(nlib::TypeOf<THYSVierkantDef>());
    tdb40::test::LoadProductDefDoc(old, loaded);
    auto* r = loaded.NodeAs<THYSVierkantDef>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->MaxDurchsatz(), 33.0);
    EXPECT_EQ(r->EndabstandOben(), 120.0);
    EXPECT_EQ(r->EndabstandUnten(), 110.0);
}

// Reduces a copy of the database to one application. Of the square definitions, 10 and 40 list
// atKP7 and stay, 20 and 30 do not and go, as does the small stainless one. Being offered to
// another application as well, like the 40, does no harm.
TEST_F(ProductDefHYS, TheReductionRemovesDefinitionsNotOfferedToThePlanningProgramForGood)
{
    const TApplicationTyps kp7{TApplicationTyp::atKP7};
    THYSDef* a = Add(Stahl(), THYSTyp::hysVierkant, 10, kp7);
    Add(Stahl(), THYSTyp::hysVierkant, 20, TApplicationTyps{TApplicationTyp::atKOV40});
    Add(Stahl(), THYSTyp::hysVierkant, 30, TApplicationTyps{TApplicationTyp::atKOV40erp, TApplicationTyp::atKOV40});
    THYSDef* d = Add(Stahl(), THYSTyp::hysVierkant, 40, TApplicationTyps{TApplicationTyp::atKP7, TApplicationTyp::atKOV40});
    THYSDef* klein = Add(*Grp().EdelstahlHYSGrp(), THYSTyp::hysKlein, 8, TApplicationTyps{TApplicationTyp::atKOV40});
    // Two of these three definitions survive the reduction, so of the three executions made here
    // exactly two may be left in the copy.
    for (THYSDef* def : {a, d, klein})
        def->CustomAusfList()->Add();
    // Setup runs before the source bytes are taken, so that they already hold its results when
    // they are compared after the reduction.
    tdb->Root()->Setup();
    const QByteArray source = Body(*tdb);

    std::unique_ptr<TTDB40> copy = tdb->ProvideTDB(TApplicationTyp::atKP7);
    EXPECT_EQ(Body(*tdb), source) << "the source stays as it was";
    THYSDefWSGrp& stahl = *copy->Root()->HYSDefGrp()->StahlHYSGrp();
    ASSERT_EQ(stahl.HYSVierkantDefLinkList()->GetCount(), 2);
    EXPECT_EQ(dynamic_cast<THYSDef*>(stahl.HYSVierkantDefLinkList()->GetItem(0))->MaxDurchsatz(), 10.0);
    EXPECT_EQ(dynamic_cast<THYSDef*>(stahl.HYSVierkantDefLinkList()->GetItem(1))->MaxDurchsatz(), 40.0);
    EXPECT_EQ(copy->Root()->HYSDefGrp()->EdelstahlHYSGrp()->HYSKleinDefLinkList()->GetCount(), 0);
    // Nothing of the removed definitions stays in the copy: the definitions and their
    // executions went with their last references.
    int defs = 0;
    int ausfs = 0;
    // Walks the objects of the document instead of its lists. A definition that had only been
    // unlinked from its list would still be counted here.
    copy->IterateObjects([&](nlib::TNLCustomObject* obj) {
        defs += dynamic_cast<THYSDef*>(obj) != nullptr;
        ausfs += dynamic_cast<THYSAusf*>(obj) != nullptr;
    });
    EXPECT_EQ(defs, 2);
    EXPECT_EQ(ausfs, 2);

    std::unique_ptr<TTDB40> reloaded = Reload(SaveTDB(*copy, nlib::TNLStreamTyp::Bin));
    EXPECT_EQ(reloaded->LoadLog().Count(), 0) << "no object is left that nothing refers to";
    EXPECT_EQ(Body(*reloaded), Body(*copy));
}

// Calls Setup on the definition itself, once for a new execution and once after its chamber was
// given another type. Both runs must end with a neutral chamber, so Setup overwrites the value
// instead of filling it only when missing.
TEST_F(ProductDefHYS, SetupMakesTheChambersOfTheExecutionsNeutral)
{
    for (THYSTyp typ : {THYSTyp::hysKlein, THYSTyp::hysRundROe}) {
        SCOPED_TRACE(int(typ));
        THYSDef* def = Add(Stahl(), typ, 10);
        auto* ausf = dynamic_cast<THYSAusf*>(def->CustomAusfList()->Add());
        ASSERT_NE(ausf, nullptr);
        def->Setup();
        TKammerDef* kammer = ausf->KammerDefList()->GetKammerDef(0);
        ASSERT_NE(kammer, nullptr);
        EXPECT_EQ(kammer->KammerTyp(), TKammerTyp::ktNeutral);
        kammer->SetKammerTyp(TKammerTyp::ktHeizungVL);
        def->Setup();
        EXPECT_EQ(kammer->KammerTyp(), TKammerTyp::ktNeutral) << "whatever was stored";
    }
}

// Leaves a list entry whose object is gone and runs the throughput queries and the reduction over
// it. The ghost has the largest throughput, 500, so any walk that still counted it would give a
// visibly different answer.
TEST_F(ProductDefHYS, EntriesThatResolveToNothingArePassedOverByEveryWalk)
{
    Add(Stahl(), THYSTyp::hysKlein, 12);
    Add(Stahl(), THYSTyp::hysVierkant, 40, TApplicationTyps{TApplicationTyp::atKOV40});
    THYSDef* ghost = Add(Stahl(), THYSTyp::hysVierkant, 500, TApplicationTyps{TApplicationTyp::atKP7});
    // The definition leaves the document behind the list's back, as in a damaged file whose
    // entry names an object the segment does not hold.
    nlib::TNLOwnerSegment* segment = tdb->GetSegment(112);
    const int32_t index = segment->IndexOfObjID(ghost->ObjID());
    // IndexOfObjID must have found the object, since the index goes straight into Delete.
    ASSERT_GE(index, 0);
    // The object leaves the segment before it is freed, so the segment is not left with a pointer
    // to freed memory. The list is not told, which is the point of the test.
    segment->Delete(index);
    delete ghost;
    nlib::TNLCustomListNode* vierkant = Stahl().GetHYSDefLinkList(THYSTyp::hysVierkant);
    // Makes sure the damage is in place: the entry still counts, but resolves to null. Without
    // this the checks below would run on an ordinary list.
    ASSERT_EQ(vierkant->GetCount(), 2);
    ASSERT_EQ(vierkant->GetItem(1), nullptr);

    // 100 lies above the 40 of the remaining square definition and the 12 of the small one. The
    // ghost's 500 would have covered it.
    EXPECT_EQ(Stahl().GetValidHYSTypes(100), THYSTyps{});
    // The empty list of the second square kind is judged on what its band gathered so far.
    EXPECT_EQ(Stahl().GetValidHYSTypes(30), (THYSTyps{THYSTyp::hysVierkant, THYSTyp::hysVierkantROe}));
    // Only the small separator is still offered to atKP7, since the 40 is for atKOV40, so the
    // answer is 12.
    EXPECT_EQ(Grp().GetMaxDurchsatz(TWerkstoffTyp::wsStahl, TApplicationTyp::atKP7), 12.0);
    Grp().PrepareForKORplan();
    ASSERT_EQ(vierkant->GetCount(), 1) << "the definition not offered goes, the entry that is none stays";
    // The unresolved entry moved up from index 1 when the definition before it was removed.
    EXPECT_EQ(vierkant->GetItem(0), nullptr);
    EXPECT_EQ(Stahl().HYSKleinDefLinkList()->GetCount(), 1);
}

} // namespace

} // namespace tdb40hysdeftest
