/*
 * Checks what a distributor definition answers when new, when filled and after a save and load:
 * defaults and child order, shape, the search for an execution by pressure, the largest throughput
 * and the product-line flags. Each test gets its own document from the fixture and works on the
 * document's node through Def(). The pressure search and the round trip first add executions with
 * AddAusf. The table-driven tests attach the row's values to a failure, so a broken row can be
 * told from its neighbours.
 */
#include <gtest/gtest.h>

#include "tdb40/productdef/ProductDefSample.h"
#include "nlib/core/Rtti.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefEntleerrinne.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefMaxStutzenDim.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;
using tdb40::test::TSampleProductDefDoc;

namespace tdb40verteilerdeftest {

namespace {

/// A square definition in a sample document with the executions 10 / ZA 16 and 16 / ZA 25.
class VerteilerDefTest : public ::testing::Test {
protected:
    std::unique_ptr<TSampleProductDefDoc> doc =
        std::make_unique<TSampleProductDefDoc>(nlib::TypeOf<TCustomVierkantVerDef>());

    // Dereferences the cast at once, so the document's node must be a TVerteilerDef; doc is made
    // for TCustomVierkantVerDef, which meets this.
    TVerteilerDef& Def() const { return *doc->NodeAs<TVerteilerDef>(); }
    // Adds an execution of the class TEinkammerAusf and sets its pressure without and with tie
    // rods. A failed cast is recorded with EXPECT, because ASSERT cannot be used in a function
    // that returns a value; the caller then gets nullptr.
    TVerteilerAusf* AddAusf(double pruefdruck, double pruefdruckZA) const
    {
        auto* ausf = dynamic_cast<TVerteilerAusf*>(Def().CustomAusfList()->Add(&nlib::TypeOf<TEinkammerAusf>()));
        EXPECT_NE(ausf, nullptr);
        if (ausf) {
            ausf->SetPruefDruck(pruefdruck);
            ausf->SetPruefdruckZA(pruefdruckZA);
        }
        return ausf;
    }
};

TEST_F(VerteilerDefTest, NewDefinitionHasItsDefaultsAndFiveChildren)
{
    TVerteilerDef& def = Def();
    EXPECT_EQ(def.Name(), u"neuer Verteiler"_s);
    EXPECT_EQ(def.MinLichteweiteEndabstand(), 30.0);
    EXPECT_EQ(def.KORplanVerwendungen(),
              (TVerwendungen{TVerwendung::veHeizung, TVerwendung::veKuehlung, TVerwendung::veSanitaer}));
    EXPECT_EQ(def.GetSegmentID(), 111);
    ASSERT_EQ(def.GetCount(), 5);
    EXPECT_EQ(def.GetItem(0), def.CustomAusfList());
    EXPECT_EQ(def.GetItem(1), def.AutoStutzenDefGrp());
    EXPECT_EQ(def.GetItem(2), def.CustomIsoGrp());
    EXPECT_EQ(def.GetItem(3), def.CustomKonsoleList());
    EXPECT_EQ(def.GetItem(4), def.EntleerrinneDefList());
    // One past the last child gives nullptr, not an error.
    EXPECT_EQ(def.GetItem(5), nullptr);
    ASSERT_NE(def.CustomKonsoleList(), nullptr);
    EXPECT_EQ(&def.CustomKonsoleList()->ClassType(), &nlib::TypeOf<TKonsoleDefLinkList>());
    EXPECT_EQ(&def.CustomIsoGrp()->ClassType(), &nlib::TypeOf<TVierkantIsoGrp>());
    // The dimension table has an accessor of its own and is none of the five children compared
    // above.
    ASSERT_NE(def.CustomMaxStutzenDim(), nullptr);
    EXPECT_EQ(&def.CustomMaxStutzenDim()->ClassType(), &nlib::TypeOf<TCustomMaxStutzenDim>());
    EXPECT_NE(def.EndbodenArtikel(), nullptr);
    EXPECT_NE(def.Kammer16Artikel(), nullptr);
    EXPECT_NE(def.EntleerungDimLink(), nullptr);
    EXPECT_FALSE(def.ExistWandbefestigung());
}

TEST_F(VerteilerDefTest, ShapeBasesAnswerShapeAndTheirOwnChildren)
{
    // The fixture's node is square, so the round shape needs a second document. Here the console
    // list has another class than the one a square definition makes.
    TSampleProductDefDoc rundDoc(nlib::TypeOf<TCustomRundVerDef>());
    auto* rund = rundDoc.NodeAs<TCustomRundVerDef>();
    ASSERT_NE(rund, nullptr);
    EXPECT_EQ(&rund->CustomKonsoleList()->ClassType(), &nlib::TypeOf<TRundrohrVerKonsoleDefLinkList>());
    EXPECT_NE(rund->IsolierungGrp(), nullptr);
    EXPECT_EQ(rund->GetSubClass(nlib::TypeOf<TFormTyp>()), int32_t(TFormTyp::ftRund));
    EXPECT_EQ(Def().GetSubClass(nlib::TypeOf<TFormTyp>()), int32_t(TFormTyp::ftVierkant));
    EXPECT_EQ(Def().GetSubClass(nlib::TypeOf<TKammerAnzahlTyp>()), int32_t(TKammerAnzahlTyp::ka0));
    EXPECT_EQ(Def().GetSubClass(nlib::TypeOf<TVerteilerTyp>()), -1) << "no material in a plain document";
}

TEST_F(VerteilerDefTest, TieRodSearchByMode)
{
    TVerteilerAusf* ausf10 = AddAusf(10, 16);
    TVerteilerAusf* ausf16 = AddAusf(16, 25);
    struct Case {
        double druck;
        TZugankerMode mode;
        TVerteilerAusf* expected;
        bool zuganker;
    };
    // With 10 / 16 and 16 / 25 in the list, 20 bar is above both plain pressures, so zamAuto falls
    // back to the tie rod values and takes the second entry, as 16 < 20 <= 25. At 12 bar zamForce
    // looks at the tie rod values straight away and stops at the first entry (12 <= 16), while
    // zamAuto finds the plain 16. 30 bar is above every value, so no mode finds an entry.
    const std::vector<Case> cases = {
        {20, TZugankerMode::zamNone, nullptr, false},
        {20, TZugankerMode::zamAuto, ausf16, true},
        {12, TZugankerMode::zamForce, ausf10, true},
        {12, TZugankerMode::zamAuto, ausf16, false}, // a plain hit never uses tie rods
        {9.995, TZugankerMode::zamNone, ausf10, false},
        {30, TZugankerMode::zamAuto, nullptr, false},
        {30, TZugankerMode::zamForce, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.druck << " bar, mode " << int(c.mode));
        // Starts as the opposite of the expected result, so the row passes only if the search
        // writes the flag, even when it finds nothing.
        bool zuganker = !c.zuganker;
        EXPECT_EQ(Def().FindVerteilerAusf(c.druck, c.mode, zuganker), c.expected);
        EXPECT_EQ(zuganker, c.zuganker);
    }
    // The other overload searches by pipe type. 10 bar alone would fit, but AddAusf gave neither
    // entry this type.
    EXPECT_EQ(Def().FindVerteilerAusf(10, TRohrTyp::rtGeschNormalwSiederohr), nullptr);
}

TEST_F(VerteilerDefTest, LargestThroughputPerUseAndVariant)
{
    // The four limits differ, so each result shows which one was used.
    Def().SetMaxDurchsatzHeizung(10);
    Def().SetMaxDurchsatzHeizungVorekA(11);
    Def().SetMaxDurchsatzHeizungVorekB(12);
    Def().SetMaxDurchsatzSanitaer(5);
    struct Case {
        TVerwendung verwendung;
        TVorekTyp vorek;
        double expected;
    };
    // Only heating tells the variants apart here: cooling with stVorekB gives 10, not 12. LUNOX
    // and boiler distributors also answer with the heating limit, both sanitary uses with 5, and
    // veNone gives 0 whatever the variant.
    const std::vector<Case> cases = {
        {TVerwendung::veHeizung, TVorekTyp::stNoneVorek, 10}, {TVerwendung::veHeizung, TVorekTyp::stVorekA, 11},
        {TVerwendung::veHeizung, TVorekTyp::stVorekB, 12},    {TVerwendung::veKuehlung, TVorekTyp::stVorekB, 10},
        {TVerwendung::veLunox, TVorekTyp::stVorekA, 10},      {TVerwendung::veKesselverteiler, TVorekTyp::stNoneVorek, 10},
        {TVerwendung::veSanitaer, TVorekTyp::stVorekA, 5},    {TVerwendung::veSanitaerFix, TVorekTyp::stNoneVorek, 5},
        {TVerwendung::veNone, TVorekTyp::stNoneVorek, 0},     {TVerwendung::veNone, TVorekTyp::stVorekB, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Def().GetMaxDurchsatz(c.verwendung, c.vorek), c.expected)
            << int(c.verwendung) << " / " << int(c.vorek);
}

TEST_F(VerteilerDefTest, ProductLinesExcludeEachOther)
{
    TVerteilerDef& def = Def();
    // Setting a second line clears the first, so at most one of the three flags is set. Clearing
    // the set one leaves none; no other line takes its place.
    def.SetFERNO(true);
    def.SetMORVI(true);
    EXPECT_FALSE(def.FERNO());
    EXPECT_TRUE(def.MORVI());
    EXPECT_FALSE(def.Calvex());
    def.SetMORVI(false);
    EXPECT_FALSE(def.FERNO() || def.MORVI() || def.Calvex());
    def.SetCalvex(true);
    def.SetFERNO(false); // clearing one leaves the others
    EXPECT_TRUE(def.Calvex());
}

TEST_F(VerteilerDefTest, StoredFieldsAndTheLimitsSurviveARoundTrip)
{
    TVerteilerDef& def = Def();
    def.SetEndabstandLinks(45);
    def.SetMaxDurchsatzSanitaer(7.5);
    def.SetArtikelKennung(3);
    def.SetEntleerungAusrichtung(TAusrichtung::arCenter);
    def.SetKORplanVerwendungen({TVerwendung::veSanitaer});
    def.SetMaxPrimaryStutzenCount(8);
    def.SetName(u"DK-1"_s);
    AddAusf(10, 16);
    // The target has to be made for the same definition class as the source, since loading fills
    // an existing document.
    TSampleProductDefDoc loaded(nlib::TypeOf<TCustomVierkantVerDef>());
    tdb40::test::LoadProductDefDoc(tdb40::test::SaveProductDefDoc(*doc), loaded);
    auto* back = loaded.NodeAs<TCustomVierkantVerDef>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Name(), u"DK-1"_s);
    EXPECT_EQ(back->EndabstandLinks(), 45.0);
    EXPECT_EQ(back->MaxDurchsatzSanitaer(), 7.5);
    EXPECT_EQ(back->ArtikelKennung(), 3);
    EXPECT_EQ(back->EntleerungAusrichtung(), TAusrichtung::arCenter);
    EXPECT_EQ(back->KORplanVerwendungen(), TVerwendungen{TVerwendung::veSanitaer});
    EXPECT_EQ(back->MaxPrimaryStutzenCount(), 8);
    // A new definition already has its five children, so a count of 5 shows that loading did not
    // add a second set beside them.
    EXPECT_EQ(back->GetCount(), 5);
    ASSERT_EQ(back->CustomAusfList()->GetCount(), 1);
    bool zuganker = false;
    // 14 bar lies between the stored 10 and 16, so a hit with tie rods proves that both pressures
    // of the execution were loaded.
    EXPECT_NE(back->FindVerteilerAusf(14, TZugankerMode::zamAuto, zuganker), nullptr);
    EXPECT_TRUE(zuganker);
    // The base table allows nothing, and the definition answers what its table answers.
    EXPECT_EQ(back->GetMaxDimWertHigh(nlib::TNLSide::Above, 0), 0);
    EXPECT_FALSE(back->GetAussenReduzieren(nlib::TNLSide::Left));
}

} // namespace

} // namespace tdb40verteilerdeftest
