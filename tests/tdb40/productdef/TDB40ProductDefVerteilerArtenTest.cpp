/*
 * Checks the distributor definitions: which children each kind creates, in what order they appear
 * in the tree, and how a kind answers questions about drains, chamber distances, tube types and
 * nozzle limits. Most tests build a document whose root is the kind under test, run its setup, set
 * a few values on the children and query the definition through the interface shared by the kinds.
 * The boiler kinds take part with fixed nozzle places, which setup or loading must complete.
 * Expected classes are compared by the address of their type information, so a derived class does
 * not pass for its base.
 */
#include <gtest/gtest.h>

#include "tdb40/productdef/ProductDefSample.h"
#include "nlib/core/Rtti.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefHuelse.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefMaxStutzenDim.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;
using tdb40::test::TSampleProductDefDoc;

namespace tdb40verteilerartentest {

namespace {

// Setup runs here so that tests start from a completed definition. The document owns the nodes, so
// the returned pointer has to stay alive as long as a definition taken from it is in use.
template<class T> std::unique_ptr<TSampleProductDefDoc> MakeDoc()
{
    auto doc = std::make_unique<TSampleProductDefDoc>(nlib::TypeOf<T>());
    doc->Root().Setup();
    return doc;
}

// Walks through the nine kinds and compares the class of each child with the table. The documents
// are built without calling Setup, so the children must be there from construction.
TEST(VerteilerArten, EachKindMakesItsOwnChildrenThroughItsFactory)
{
    // One expected kind. The type entries are references and not copies, because the checks below
    // compare addresses.
    struct Case {
        const nlib::TypeInfo& def;
        TVerteilerTyp typ;
        TKammerAnzahlTyp anzahl;
        TFormTyp form;
        const nlib::TypeInfo& ausfList;
        const nlib::TypeInfo& ausf;
        const nlib::TypeInfo& table;
        const nlib::TypeInfo& autoStu;
        const nlib::TypeInfo& konsolen;
        const nlib::TypeInfo& iso;
        int32_t count;
        TVerwendungen verwendungen;
    };
    const TVerwendungen standard{TVerwendung::veHeizung, TVerwendung::veKuehlung, TVerwendung::veSanitaer};
    const TVerwendungen kessel{TVerwendung::veKesselverteiler};
    using nlib::TypeOf;
    // The count starts from five common children and grows with what a kind owns besides: 8 for
    // TTypQDef is 5 plus one sleeve and two connections, 7 for TRundrohrQDef is 5 plus one of
    // each, 6 for TTypQKesselDef is 5 plus one connection. The boiler kinds carry the bare base
    // table, since their limits are taken from fixed places. TRundrohrQDef pairs round-tube
    // consoles with a square form and its insulation, so neither can be derived from the other.
    const std::vector<Case> cases = {
        {TypeOf<TEinkammerDef>(), TVerteilerTyp::vtEinkammer, TKammerAnzahlTyp::ka1, TFormTyp::ftVierkant,
         TypeOf<TEinkammerAusfLinkList>(), TypeOf<TEinkammerAusf>(), TypeOf<TMaxStutzenDim1K>(),
         TypeOf<TAutoStutzenDefGrp>(), TypeOf<TKonsoleDefLinkList>(), TypeOf<TVierkantIsoGrp>(), 5, standard},
        {TypeOf<TEinkammerFixDef>(), TVerteilerTyp::vtEinkammerFix, TKammerAnzahlTyp::ka1, TFormTyp::ftVierkant,
         TypeOf<TEinkammerAusfLinkList>(), TypeOf<TEinkammerAusf>(), TypeOf<TCustomMaxStutzenDim>(),
         TypeOf<TEinkammerFixAutoStuDefGrp>(), TypeOf<TKonsoleDefLinkList>(), TypeOf<TVierkantIsoGrp>(), 5, kessel},
        {TypeOf<TDoppelkammerDef>(), TVerteilerTyp::vtDoppelkammer, TKammerAnzahlTyp::ka2, TFormTyp::ftVierkant,
         TypeOf<TDoppelkammerAusfLinkList>(), TypeOf<TDoppelkammerAusf>(), TypeOf<TMaxStutzenDim2K>(),
         TypeOf<TAutoStutzenDefGrp>(), TypeOf<TKonsoleDefLinkList>(), TypeOf<TVierkantIsoGrp>(), 5, standard},
        {TypeOf<TTypQDef>(), TVerteilerTyp::vtTypQ, TKammerAnzahlTyp::ka2, TFormTyp::ftVierkant,
         TypeOf<TTypQAusfLinkList>(), TypeOf<TTypQAusf>(), TypeOf<TMaxStutzenDim2K>(), TypeOf<TAutoStutzenDefGrp>(),
         TypeOf<TKonsoleDefLinkList>(), TypeOf<TVierkantIsoGrp>(), 8, standard},
        {TypeOf<TRundrohrDef>(), TVerteilerTyp::vtRundrohr, TKammerAnzahlTyp::ka1, TFormTyp::ftRund,
         TypeOf<TRundrohrAusfLinkList>(), TypeOf<TRundrohrAusf>(), TypeOf<TMaxStutzenDimRundrohr>(),
         TypeOf<TAutoStutzenDefGrp>(), TypeOf<TRundrohrVerKonsoleDefLinkList>(), TypeOf<TRundIsoGrp>(), 5, standard},
        {TypeOf<TDoppelkKesselDef>(), TVerteilerTyp::vtDoppelkKessel, TKammerAnzahlTyp::ka2, TFormTyp::ftVierkant,
         TypeOf<TDoppelkammerAusfLinkList>(), TypeOf<TDoppelkammerAusf>(), TypeOf<TCustomMaxStutzenDim>(),
         TypeOf<TDoppelkKesselAutoStuDefGrp>(), TypeOf<TKonsoleDefLinkList>(), TypeOf<TVierkantIsoGrp>(), 5, kessel},
        {TypeOf<TDoppelkLunoxDef>(), TVerteilerTyp::vtDoppelkLunox, TKammerAnzahlTyp::ka2, TFormTyp::ftVierkant,
         TypeOf<TDoppelkammerAusfLinkList>(), TypeOf<TDoppelkammerAusf>(), TypeOf<TMaxStutzenDim2K>(),
         TypeOf<TDoppelkLunoxAutoStuDefGrp>(), TypeOf<TKonsoleDefLinkList>(), TypeOf<TVierkantIsoGrp>(), 5,
         TVerwendungen{TVerwendung::veLunox}},
        {TypeOf<TTypQKesselDef>(), TVerteilerTyp::vtTypQKessel, TKammerAnzahlTyp::ka2, TFormTyp::ftVierkant,
         TypeOf<TTypQAusfLinkList>(), TypeOf<TTypQAusf>(), TypeOf<TCustomMaxStutzenDim>(),
         TypeOf<TTypQKesselAutoStuDefGrp>(), TypeOf<TKonsoleDefLinkList>(), TypeOf<TVierkantIsoGrp>(), 6, kessel},
        {TypeOf<TRundrohrQDef>(), TVerteilerTyp::vtRundrohrQ, TKammerAnzahlTyp::ka2, TFormTyp::ftVierkant,
         TypeOf<TRundrohrQAusfLinkList>(), TypeOf<TRundrohrQAusf>(), TypeOf<TMaxStutzenDimRundrohrQ>(),
         TypeOf<TAutoStutzenDefGrp>(), TypeOf<TRundrohrVerKonsoleDefLinkList>(), TypeOf<TVierkantIsoGrp>(), 7,
         standard},
    };
    for (const Case& c : cases) {
        // Adds the kind's name to a failure, as the checks are shared by the whole table.
        SCOPED_TRACE(c.def.Name().toStdString());
        TSampleProductDefDoc doc(c.def);
        auto* def = doc.NodeAs<TVerteilerDef>();
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->VerteilerTyp(), c.typ);
        EXPECT_EQ(def->ObsoletKammerAnzahlTyp(), c.anzahl);
        // The general query by enum type has to give the same number as the direct getter above,
        // here as a plain integer.
        EXPECT_EQ(def->GetSubClass(nlib::TypeOf<TKammerAnzahlTyp>()), int32_t(c.anzahl));
        EXPECT_EQ(def->FormTyp(), c.form);
        EXPECT_EQ(&def->CustomAusfList()->ClassType(), &c.ausfList);
        EXPECT_EQ(&def->CustomMaxStutzenDim()->ClassType(), &c.table);
        EXPECT_EQ(&def->AutoStutzenDefGrp()->ClassType(), &c.autoStu);
        EXPECT_EQ(&def->CustomKonsoleList()->ClassType(), &c.konsolen);
        EXPECT_EQ(&def->CustomIsoGrp()->ClassType(), &c.iso);
        EXPECT_EQ(def->KORplanVerwendungen(), c.verwendungen);
        EXPECT_EQ(def->GetCount(), c.count);
        for (int32_t i = 0; i < c.count; ++i)
            EXPECT_NE(def->GetItem(i), nullptr) << i;
        // The index just past the last child gives null, so a loop over the children can rely on
        // the count without a failure at its end.
        EXPECT_EQ(def->GetItem(c.count), nullptr);
        // Adding without a class makes the list choose its own item class, which is then compared
        // with the row.
        auto* ausf = def->CustomAusfList()->Add();
        ASSERT_NE(ausf, nullptr);
        EXPECT_EQ(&ausf->ClassType(), &c.ausf);
    }
}

// Indexes 0 to 4 belong to the common children, so a kind's own nodes start at 5, the sleeve
// before the connections. A kind without a sleeve has its connection at 5, as TTypQKesselDef
// shows.
TEST(VerteilerArten, OwnedSleevesAndConnectionsAreTreeChildrenInOrder)
{
    auto typQDoc = MakeDoc<TTypQDef>();
    auto* typQ = typQDoc->NodeAs<TTypQDef>();
    EXPECT_EQ(typQ->GetItem(5), typQ->HuelseDef());
    EXPECT_EQ(typQ->GetItem(6), typQ->KammerVerbVerschweisst());
    EXPECT_EQ(typQ->GetItem(7), typQ->KammerVerbVerschraubt());
    auto qKesselDoc = MakeDoc<TTypQKesselDef>();
    auto* qKessel = qKesselDoc->NodeAs<TTypQKesselDef>();
    EXPECT_EQ(qKessel->GetItem(5), qKessel->KammerVerbVerschweisst());
    auto rundQDoc = MakeDoc<TRundrohrQDef>();
    auto* rundQ = rundQDoc->NodeAs<TRundrohrQDef>();
    EXPECT_EQ(rundQ->GetItem(5), rundQ->HuelseDef());
    EXPECT_EQ(rundQ->GetItem(6), rundQ->KammerVerbindung());
    auto kesselDoc = MakeDoc<TDoppelkKesselDef>();
    EXPECT_EQ(kesselDoc->NodeAs<TDoppelkKesselDef>()->StartWithKammer(), TKammerTyp::ktHeizungVL);
}

// The low and high alignments give the stored distance of the chamber. Centred, a two-chamber kind
// spreads its drains around the middle by half the difference of the distances; a single chamber
// stays at 0.
TEST(VerteilerArten, DrainDistancesPerAlignmentAndChamber)
{
    auto einDoc = MakeDoc<TEinkammerDef>();
    auto* ein = einDoc->NodeAs<TEinkammerDef>();
    ein->SetEntleerungAbstand(80);
    auto doppelDoc = MakeDoc<TDoppelkammerDef>();
    auto* doppel = doppelDoc->NodeAs<TDoppelkammerDef>();
    doppel->SetEntleerungAbstandK1(100);
    doppel->SetEntleerungAbstandK2(160);
    auto rundQDoc = MakeDoc<TRundrohrQDef>();
    auto* rundQ = rundQDoc->NodeAs<TRundrohrQDef>();
    rundQ->SetEntleerungAbstandK1(200);
    rundQ->SetEntleerungAbstandK2(150);
    auto kesselDoc = MakeDoc<TDoppelkKesselDef>();
    struct Case {
        TVerteilerDef* def;
        TPosAlign align;
        int32_t kammer;
        double expected;
    };
    // For doppel the centred offset is |160 - 100| / 2 = 30, negative for chamber 0 and positive
    // for chamber 1. For rundQ it is |150 - 200| / 2 = 25 with the same signs, although here the
    // first distance is the larger one: the sign follows the chamber and not the difference.
    // Chambers a kind does not have give 0, and so does the boiler kind, for which no distance is
    // set.
    const std::vector<Case> cases = {
        {ein, TPosAlign::paLow, 0, 80},         {ein, TPosAlign::paCenter, 0, 0},
        {ein, TPosAlign::paHigh, 1, 0},         {doppel, TPosAlign::paCenter, 0, -30},
        {doppel, TPosAlign::paCenter, 1, 30},   {doppel, TPosAlign::paCenter, 2, 0},
        {doppel, TPosAlign::paLow, 0, 100},     {doppel, TPosAlign::paHigh, 1, 160},
        {doppel, TPosAlign::paLow, 2, 0},       {rundQ, TPosAlign::paCenter, 0, -25},
        {rundQ, TPosAlign::paCenter, 1, 25},    {kesselDoc->NodeAs<TVerteilerDef>(), TPosAlign::paLow, 0, 0},
    };
    // Exact comparison of doubles works because the inputs are whole numbers and halving their
    // differences loses nothing.
    for (const Case& c : cases)
        EXPECT_EQ(c.def->GetEntleerungAbstand(c.align, c.kammer), c.expected)
            << c.def->ClassType().Name().toStdString() << " " << int(c.align) << " " << c.kammer;
}

// The connection type selects the child that supplies the distance, and a type the kind has no
// child for gives 0.
TEST(VerteilerArten, ChamberDistancesOfTheConnectionKinds)
{
    auto typQDoc = MakeDoc<TTypQDef>();
    auto* typQ = typQDoc->NodeAs<TTypQDef>();
    typQ->KammerVerbVerschweisst()->SetKammerAbstand(40);
    typQ->KammerVerbVerschraubt()->SetKammerAbstand(55);
    auto rundQDoc = MakeDoc<TRundrohrQDef>();
    auto* rundQ = rundQDoc->NodeAs<TRundrohrQDef>();
    rundQ->KammerVerbindung()->SetKammerAbstand(70);
    auto qKesselDoc = MakeDoc<TTypQKesselDef>();
    auto* qKessel = qKesselDoc->NodeAs<TTypQKesselDef>();
    // Set to a value other than 0 on purpose: the table expects 0 for this kind, so its answer
    // does not come from the connection node.
    qKessel->KammerVerbVerschweisst()->SetKammerAbstand(40);
    struct Case {
        TCustomMultikammerVerDef* def;
        Tk40KammerVerbTyp typ;
        double expected;
    };
    // typQ has a child for each type and returns 40 or 55. rundQ has a single connection that
    // answers for the welded type with 70, so asking for the screwed one gives 0.
    const std::vector<Case> cases = {
        {typQ, Tk40KammerVerbTyp::Verschweisst, 40},  {typQ, Tk40KammerVerbTyp::Verschraubt, 55},
        {typQ, Tk40KammerVerbTyp::None, 0},           {rundQ, Tk40KammerVerbTyp::Verschweisst, 70},
        {rundQ, Tk40KammerVerbTyp::Verschraubt, 0},   {rundQ, Tk40KammerVerbTyp::None, 0},
        {qKessel, Tk40KammerVerbTyp::Verschweisst, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.def->GetKammerAbstand(c.typ), c.expected)
            << c.def->ClassType().Name().toStdString() << " " << int(c.typ);
}

// A version matches when its tube type is the one asked for and its test pressure reaches the one
// requested. The shared search and the kind's own search are both used.
TEST(VerteilerArten, TubeTypeSearchOfTheRoundKinds)
{
    auto doc = MakeDoc<TRundrohrDef>();
    auto* rund = doc->NodeAs<TRundrohrDef>();
    auto* a = dynamic_cast<TRundrohrAusf*>(rund->CustomAusfList()->Add());
    a->SetPruefDruck(16);
    a->SetRohrTyp(TRohrTyp::rtGeschNormalwSiederohr);
    auto* b = dynamic_cast<TRundrohrAusf*>(rund->CustomAusfList()->Add());
    b->SetPruefDruck(25);
    b->SetPruefdruckZA(40); // the tube-type search never looks at tie rods
    b->SetRohrTyp(TRohrTyp::rtNahtlNormalwSiederohr);
    // Both versions reach a pressure of 10, so the tube type alone decides between a and b here.
    EXPECT_EQ(rund->FindVerteilerAusf(10, TRohrTyp::rtNahtlNormalwSiederohr), b);
    EXPECT_EQ(rund->FindVerteilerAusf(10, TRohrTyp::rtGeschNormalwSiederohr), a);
    // Fails on two different grounds: a has the right tube but just 16 for the requested 20, and b
    // has 25 but the wrong tube.
    EXPECT_EQ(rund->FindRundrohrAusf(20, TRohrTyp::rtGeschNormalwSiederohr), nullptr);
    // The tube matches b, yet 30 exceeds its 25; the 40 stored for tie rods must not rescue it.
    EXPECT_EQ(rund->FindRundrohrAusf(30, TRohrTyp::rtNahtlNormalwSiederohr), nullptr);

    auto qDoc = MakeDoc<TRundrohrQDef>();
    auto* rundQ = qDoc->NodeAs<TRundrohrQDef>();
    auto* q = dynamic_cast<TRundrohrQAusf*>(rundQ->CustomAusfList()->Add());
    q->SetPruefDruck(16);
    q->SetRohrTyp(TRohrTyp::rtNahtlNormalwKesselrohr);
    // The request lies 0.005 above the stored 16 and is still met, so the pressure comparison has
    // a small tolerance.
    EXPECT_EQ(rundQ->FindVerteilerAusf(16.005, TRohrTyp::rtNahtlNormalwKesselrohr), q);
    EXPECT_EQ(rundQ->FindRundrohrQAusf(10, TRohrTyp::rtGeschNormalwSiederohr), nullptr);
}

// Boiler kinds have a fixed set of nozzle places. Setup gives each its name, number, chamber and
// class, and the definition then answers dimension limits from these places instead of from its
// table.
TEST(VerteilerArten, FixedPlacesAreCompletedAndAnswerTheLimits)
{
    auto doc = MakeDoc<TDoppelkKesselDef>();
    auto* kessel = doc->NodeAs<TDoppelkKesselDef>();
    auto* grp = dynamic_cast<TDoppelkKesselAutoStuDefGrp*>(kessel->AutoStutzenDefGrp());
    ASSERT_NE(grp, nullptr);
    ASSERT_EQ(grp->GetCount(), 6);
    // One expected place. The position in the list below is also its expected index in the group.
    struct Place {
        TAutoStutzenDef* def;
        QString name;
        int32_t id;
        int32_t kammer;
        bool primary;
        const nlib::TypeInfo& cls;
    };
    // The numbers follow a pattern: 101, 111 and 121 belong to chamber 0, 102, 112 and 122 to
    // chamber 1. Just the first pair is primary. The class swaps between the chambers within each
    // pair, and the first pair has it the other way round from the other two.
    const std::vector<Place> places = {
        {grp->StutzenDefVL(), u"Stutzen VL"_s, 101, 0, true, nlib::TypeOf<TAufgesetzAutoStuDef>()},
        {grp->StutzenDefRL(), u"Stutzen RL"_s, 102, 1, true, nlib::TypeOf<TDoppelkDurchfAutoStuDef>()},
        {grp->KesselanschlussDefVL(), u"Kesselanschluss VL"_s, 111, 0, false, nlib::TypeOf<TDoppelkDurchfAutoStuDef>()},
        {grp->KesselanschlussDefRL(), u"Kesselanschluss RL"_s, 112, 1, false, nlib::TypeOf<TAufgesetzAutoStuDef>()},
        {grp->EntleerungDefVL(), u"Entleerung VL"_s, 121, 0, false, nlib::TypeOf<TDoppelkDurchfAutoStuDef>()},
        {grp->EntleerungDefRL(), u"Entleerung RL"_s, 122, 1, false, nlib::TypeOf<TAufgesetzAutoStuDef>()},
    };
    for (size_t i = 0; i < places.size(); ++i) {
        const Place& p = places[i];
        SCOPED_TRACE(p.name.toStdString());
        ASSERT_NE(p.def, nullptr);
        EXPECT_EQ(grp->GetItem(int32_t(i)), p.def);
        EXPECT_EQ(p.def->Name(), p.name);
        EXPECT_EQ(p.def->AutoStuID(), p.id);
        EXPECT_EQ(p.def->KammerIndex(), p.kammer);
        EXPECT_EQ(p.def->PrimaryStu(), p.primary);
        EXPECT_EQ(&p.def->ClassType(), &p.cls);
    }
    EXPECT_EQ(grp->GetItem(6), nullptr);
    // The side is set first because the limits are asked for by side and chamber; this place
    // serves chamber 1, so the queries below use Above with 1.
    grp->StutzenDefRL()->SetSeite(nlib::TNLSide::Above);
    grp->StutzenDefRL()->SetMaxDim(80);
    grp->StutzenDefRL()->SetMinDim(20);
    // Compared with the group's answer to show that the definition passes the question on; high
    // and midd are then tied to low, as a fixed place has one maximum for the three.
    EXPECT_EQ(kessel->GetMaxDimWertLow(nlib::TNLSide::Above, 1), grp->GetMaxDimWert(nlib::TNLSide::Above, 1));
    EXPECT_EQ(kessel->GetMaxDimWertHigh(nlib::TNLSide::Above, 1), kessel->GetMaxDimWertLow(nlib::TNLSide::Above, 1));
    EXPECT_EQ(kessel->GetMaxDimWertMidd(nlib::TNLSide::Above, 1), kessel->GetMaxDimWertLow(nlib::TNLSide::Above, 1));
    EXPECT_EQ(kessel->GetMinDimWert(nlib::TNLSide::Above, 1), grp->GetMinDimWert(nlib::TNLSide::Above, 1));
    EXPECT_EQ(kessel->GetMaxDimWertHigh(nlib::TNLSide::Above, 5), 0) << "no place for the chamber";
    EXPECT_FALSE(kessel->GetAussenReduzieren(nlib::TNLSide::Above));

    // The single-chamber group has three places instead of six, so their names carry no VL or RL,
    // and index 3 is already past the end.
    auto fixDoc = MakeDoc<TEinkammerFixDef>();
    auto* fix = dynamic_cast<TEinkammerFixAutoStuDefGrp*>(fixDoc->NodeAs<TEinkammerFixDef>()->AutoStutzenDefGrp());
    ASSERT_NE(fix, nullptr);
    ASSERT_NE(fix->KesselanschlussDef(), nullptr);
    EXPECT_EQ(fix->StutzenDef()->AutoStuID(), 101);
    EXPECT_EQ(fix->KesselanschlussDef()->Name(), u"Kesselanschluss"_s);
    EXPECT_EQ(fix->EntleerungDef()->AutoStuID(), 121);
    EXPECT_EQ(fix->GetItem(3), nullptr);
}

// A stored document may hold a place whose class does not fit the group. Loading must put one of
// the right class there, with its fixed number, and not carry over the values of the misfit.
TEST(VerteilerArten, APlaceOfAnotherClassIsReplacedAfterLoading)
{
    auto doc = MakeDoc<TTypQKesselDef>();
    auto* grp = dynamic_cast<TTypQKesselAutoStuDefGrp*>(doc->NodeAs<TTypQKesselDef>()->AutoStutzenDefGrp());
    ASSERT_NE(grp, nullptr);
    // The group's getter returns the definition behind the link, so the link object itself is
    // reached through the field's type information in order to exchange its target.
    const nlib::FieldInfo* field = nlib::TypeOf<TTypQKesselAutoStuDefGrp>().FindField(u"FKesselanschlussDefVL");
    ASSERT_NE(field, nullptr);
    auto* link = dynamic_cast<TAutoStutzenDefLink*>(field->GetValue(grp).AsObject());
    ASSERT_NE(link, nullptr);
    auto* wrong = new TAufgesetzAutoStuDef(grp);
    // Serves as a marker: finding 50 after loading would mean that the values of the wrong place
    // were copied into its replacement.
    wrong->SetMaxDim(50);
    link->SetObj(wrong); // the owner's segment takes it
    // Makes sure the wrong class really is in place before saving; otherwise the checks after
    // loading would pass without any replacement.
    ASSERT_EQ(&grp->KesselanschlussDefVL()->ClassType(), &nlib::TypeOf<TAufgesetzAutoStuDef>());

    // No Setup call follows here, so the correction has to happen in the course of loading.
    TSampleProductDefDoc loaded(nlib::TypeOf<TTypQKesselDef>());
    tdb40::test::LoadProductDefDoc(tdb40::test::SaveProductDefDoc(*doc), loaded);
    auto* back = dynamic_cast<TTypQKesselAutoStuDefGrp*>(loaded.NodeAs<TTypQKesselDef>()->AutoStutzenDefGrp());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->KesselanschlussDefVL(), nullptr);
    EXPECT_EQ(&back->KesselanschlussDefVL()->ClassType(), &nlib::TypeOf<TTypQDurchfAutoStuDef>());
    EXPECT_EQ(back->KesselanschlussDefVL()->AutoStuID(), 111);
    EXPECT_EQ(back->KesselanschlussDefVL()->MaxDim(), 0) << "the replacement starts empty";
    // A place that was right from the start keeps its class, so the replacement is limited to the
    // one that did not fit.
    EXPECT_EQ(&back->StutzenDefRL()->ClassType(), &nlib::TypeOf<TTypQDurchfAutoStuDef>());
}

// The material belongs to the definition and is handed down to both connections when setup runs,
// not when it is set.
TEST(VerteilerArten, TypQConnectionsTakeTheDefinitionsMaterialAtSetup)
{
    auto doc = MakeDoc<TTypQDef>();
    auto* typQ = doc->NodeAs<TTypQDef>();
    typQ->SetWerkstoffTyp(TWerkstoffTyp::wsEdelstahl);
    // MakeDoc already ran Setup once, before the material was known, so a second run is needed to
    // pass it on. Setup therefore has to cope with a definition whose children already exist.
    typQ->Setup();
    EXPECT_EQ(typQ->KammerVerbVerschweisst()->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
    EXPECT_EQ(typQ->KammerVerbVerschraubt()->WerkstoffTyp(), TWerkstoffTyp::wsEdelstahl);
}

} // namespace

} // namespace tdb40verteilerartentest
