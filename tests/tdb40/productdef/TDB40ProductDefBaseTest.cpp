/*
 * Checks the distributor definition and its executions, using a sample document with one base
 * definition. Executions are added through the definition's list, which creates them from a given
 * class, and each makes a chamber list that suits its kind. The tests then ask the definition for
 * the highest test pressure and for the execution that meets a required one, two questions that
 * treat the tie-rod pressure differently. The last tests store a filled definition and read it
 * back, once unchanged and once with an older field name.
 */
#include <gtest/gtest.h>

#include "tdb40/productdef/ProductDefSample.h"
#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/core/Rtti.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"

#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

/// A sample document with one definition in it; executions go to the owner's segment.
class ProductDefBase : public ::testing::Test {
protected:
    tdb40::test::TSampleProductDefDoc doc;
    // Refers into doc and must stay declared after it, because members are initialised in the
    // order of declaration.
    TCustomVerteilerDef& def = doc.Def();

    // Adds an execution of the class at the end of the list. A tie-rod pressure of 0 stands for
    // none.
    TVerteilerAusf* AddAusf(const nlib::TypeInfo& cls, double pruefdruck, double pruefdruckZA = 0)
    {
        auto* ausf = dynamic_cast<TVerteilerAusf*>(def.CustomAusfList()->Add(&cls));
        // ASSERT_NE cannot be used in a function that returns a value. EXPECT_NE carries on after
        // a failure, so the check below is needed before the pointer is used.
        EXPECT_NE(ausf, nullptr);
        if (ausf) {
            ausf->SetPruefDruck(pruefdruck);
            ausf->SetPruefdruckZA(pruefdruckZA);
        }
        return ausf;
    }
    // For tests in which the kind of execution does not matter.
    TVerteilerAusf* AddAusf(double pruefdruck, double pruefdruckZA = 0)
    {
        return AddAusf(nlib::TypeOf<TEinkammerAusf>(), pruefdruck, pruefdruckZA);
    }
    // Gives the stored fields in stream order. The lists expected below show that a class names
    // only its own fields, not the inherited ones.
    static QStringList Stored(const nlib::TypeInfo& type)
    {
        QStringList names;
        for (const nlib::FieldInfo* f : type.Fields())
            if (f->IsStored())
                names.append(f->Name());
        return names;
    }
};

// Looks at the tree and the stream separately: the tree has three children in the order
// executions, nozzles, insulation, while the stored fields are ordered differently.
TEST_F(ProductDefBase, NewDefinitionHasItsDefaultsAndThreeChildrenInTreeOrder)
{
    EXPECT_EQ(def.Wert(), 0);
    EXPECT_EQ(def.SubWert(), 0);
    EXPECT_EQ(def.MinStutzenHoehe(), 0.0);
    EXPECT_EQ(def.KORplanMaxBetriebsdruck(), 16.0);
    EXPECT_EQ(def.ApplicationTyps(),
              (TApplicationTyps{TApplicationTyp::atKP7, TApplicationTyp::atKOV40, TApplicationTyp::atKOV40erp}));
    ASSERT_NE(def.Artikel(), nullptr);
    // The article has the definition as its parent, yet it is not counted among the three children
    // below.
    EXPECT_EQ(def.Artikel()->Parent(), &def);
    EXPECT_EQ(def.VerteilerTyp(), TVerteilerTyp::vtNone);
    EXPECT_EQ(def.ObsoletKammerAnzahlTyp(), TKammerAnzahlTyp::ka0);
    EXPECT_EQ(def.FormTyp(), TFormTyp::ftNone);

    ASSERT_EQ(def.GetCount(), 3);
    EXPECT_EQ(def.GetItem(0), def.CustomAusfList());
    EXPECT_EQ(def.GetItem(1), def.AutoStutzenDefGrp());
    EXPECT_EQ(def.GetItem(2), def.CustomIsoGrp());
    // Indexes on either side of the valid range 0 to 2 give null.
    EXPECT_EQ(def.GetItem(3), nullptr);
    EXPECT_EQ(def.GetItem(-1), nullptr);
    // The requested classes of the base; the kinds answer with their own.
    EXPECT_EQ(&def.CustomAusfList()->ClassType(), &nlib::TypeOf<TCustomAusfLinkList>());
    EXPECT_EQ(&def.CustomIsoGrp()->ClassType(), &nlib::TypeOf<TIsolierungGrp>());
    EXPECT_EQ(&def.AutoStutzenDefGrp()->ClassType(), &nlib::TypeOf<TAutoStutzenDefGrp>());
    EXPECT_EQ(def.CustomAusfList()->Name(), u"Ausführungen"_s);
    EXPECT_EQ(def.CustomIsoGrp()->Name(), u"Isolierung"_s);
    EXPECT_EQ(def.AutoStutzenDefGrp()->Name(), u"Auto Stutzen"_s);

    // The stream keeps the field order, which differs from the tree order.
    EXPECT_EQ(Stored(nlib::TypeOf<TCustomVerteilerDef>()),
              (QStringList{u"FWert"_s, u"FSubWert"_s, u"FMinBetrdruck"_s, u"FMinPruefdruck"_s, u"FArtikel"_s,
                           u"FApplicationTyps"_s, u"FMinStutzenHoehe"_s, u"FKORplanMaxBetriebsdruck"_s,
                           u"FAutoStutzenDefGrp"_s, u"FAusfLinkList"_s, u"FIsolierungGrp"_s}));
    EXPECT_EQ(Stored(nlib::TypeOf<TCustomAusf>()),
              (QStringList{u"FPruefdruck"_s, u"FKammerDefList"_s, u"FLaengsnahtList"_s}));
    EXPECT_EQ(Stored(nlib::TypeOf<TVerteilerAusf>()),
              (QStringList{u"FPruefdruckZA"_s, u"FZugankerAbstand"_s, u"FZugankerLink"_s}));
}

// Only atKP7 reads the stored limit; the other two applications get the fixed 999.
TEST_F(ProductDefBase, MaxBetriebsdruckIsTheStoredValueOnlyForThePlanningProgram)
{
    EXPECT_EQ(def.GetMaxBetriebsdruck(TApplicationTyp::atKP7), 16.0);
    EXPECT_EQ(def.GetMaxBetriebsdruck(TApplicationTyp::atKOV40), 999.0);
    EXPECT_EQ(def.GetMaxBetriebsdruck(TApplicationTyp::atKOV40erp), 999.0);
    // A second value shows that the result follows the field and is not a constant 16, and that
    // 999 does not move with it.
    def.SetKORplanMaxBetriebsdruck(6.0);
    EXPECT_EQ(def.GetMaxBetriebsdruck(TApplicationTyp::atKP7), 6.0);
    EXPECT_EQ(def.GetMaxBetriebsdruck(TApplicationTyp::atKOV40), 999.0);
}

TEST_F(ProductDefBase, ExecutionKindsMakeTheirOwnChamberList)
{
    struct Case {
        const nlib::TypeInfo& ausf;
        const nlib::TypeInfo& kammerList;
    };
    // Pairs each execution class with the chamber list class it must create.
    const std::vector<Case> cases = {
        {nlib::TypeOf<TEinkammerAusf>(), nlib::TypeOf<TKammerListDefLinkGrpVU1>()},
        {nlib::TypeOf<TDoppelkammerAusf>(), nlib::TypeOf<TKammerListDefLinkGrpDK>()},
        {nlib::TypeOf<TTypQAusf>(), nlib::TypeOf<TKammerListDefLinkGrpVU2>()},
        {nlib::TypeOf<TRundrohrAusf>(), nlib::TypeOf<TKammerListDefLinkGrpR1>()},
        {nlib::TypeOf<TRundrohrQAusf>(), nlib::TypeOf<TKammerListDefLinkGrpR2>()},
        // The manifold execution itself asks the node factory for the base list.
        {nlib::TypeOf<TVerteilerAusf>(), nlib::TypeOf<TKammerListDefLinkGrp>()},
    };
    for (const Case& c : cases) {
        // Adds the class name to each failure, as the checks in the loop are the same for all
        // kinds.
        SCOPED_TRACE(c.ausf.Name().toStdString());
        TVerteilerAusf* ausf = AddAusf(c.ausf, 10);
        ASSERT_NE(ausf, nullptr);
        EXPECT_EQ(ausf->Name(), u"neue Ausführung"_s);
        EXPECT_EQ(ausf->GetSegmentID(), 111);
        // The two children are the chamber list and the seam list; the tie-rod link is held by the
        // execution but is not a child.
        ASSERT_EQ(ausf->GetCount(), 2);
        ASSERT_NE(ausf->KammerDefList(), nullptr);
        EXPECT_EQ(&ausf->KammerDefList()->ClassType(), &c.kammerList);
        EXPECT_EQ(ausf->KammerDefList()->Parent(), ausf);
        EXPECT_EQ(ausf->KammerDefList()->Name(), u"Kammerliste"_s);
        EXPECT_EQ(ausf->GetItem(0), ausf->KammerDefList());
        EXPECT_EQ(ausf->GetItem(1), ausf->LaengsnahtList());
        EXPECT_EQ(ausf->GetItem(2), nullptr);
        EXPECT_EQ(ausf->LaengsnahtList()->Name(), u"Längsnaht"_s);
        ASSERT_NE(ausf->ZugankerLink(), nullptr);
        EXPECT_EQ(ausf->ZugankerLink()->Obj(), nullptr);
    }
    // All six were added to the same definition, so none may have replaced another.
    EXPECT_EQ(def.CustomAusfList()->GetCount(), int32_t(cases.size()));
}

// The search takes the lowest test pressure that still meets the requirement, with a small
// tolerance, and does not depend on the order in the list.
TEST_F(ProductDefBase, ExecutionForARequiredTestPressure)
{
    EXPECT_EQ(def.FindVerteilerAusf(10), nullptr) << "no executions";
    EXPECT_EQ(def.MaxPruefdruck(), 0.0);

    // 25 stands before 16 on purpose: a search that stopped at the first sufficient entry would
    // return p25 for a requirement of 16.
    TVerteilerAusf* p10 = AddAusf(10);
    TVerteilerAusf* p25 = AddAusf(25);
    TVerteilerAusf* p16 = AddAusf(16);
    TVerteilerAusf* p16b = AddAusf(16);
    struct Case {
        double required;
        TCustomAusf* expected;
    };
    // A requirement slightly above a pressure is still met: 16.005 exceeds 16 by 0.005 and gives
    // p16, while 16.02 exceeds it by 0.02 and moves on to p25. 26 is above everything in the list
    // and gives null.
    const std::vector<Case> cases = {
        {0, p10},       {10, p10},       {10.005, p10}, {15.995, p16}, {16, p16},
        {16.005, p16},  {16.02, p25},    {25, p25},     {25.005, p25}, {26, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(def.FindVerteilerAusf(c.required), c.expected) << c.required;
    EXPECT_NE(def.FindVerteilerAusf(16), p16b) << "the first of equal test pressures wins";
}

// The maximum of an execution is the larger of its plain and its tie-rod pressure, and the
// definition takes the largest of these over its list.
TEST_F(ProductDefBase, TestPressuresWithTieRods)
{
    struct Case {
        double pruefdruck, pruefdruckZA, expected;
    };
    // The last pair matters most: with 25 and 16 the result stays 25, so a tie-rod value does not
    // simply override the plain one. In the second pair 0 leaves 16 in force.
    const std::vector<Case> cases = {{16, 25, 25}, {16, 0, 16}, {20, 20, 20}, {25, 16, 25}};
    for (const Case& c : cases) {
        TVerteilerAusf* ausf = AddAusf(c.pruefdruck, c.pruefdruckZA);
        EXPECT_EQ(ausf->MaxPruefDruck(), c.expected) << c.pruefdruck << " / " << c.pruefdruckZA;
    }
    EXPECT_EQ(def.MaxPruefdruck(), 25.0);

    // The search reads the plain test pressure, never the one with tie rods.
    tdb40::test::TSampleProductDefDoc other;
    auto* ausf = dynamic_cast<TVerteilerAusf*>(other.Def().CustomAusfList()->Add(&nlib::TypeOf<TRundrohrAusf>()));
    ASSERT_NE(ausf, nullptr);
    ausf->SetPruefDruck(16);
    ausf->SetPruefdruckZA(40);
    // The two questions part here: the maximum counts the tie-rod value 40, but a requirement of
    // 25 finds nothing because the plain pressure is only 16.
    EXPECT_EQ(other.Def().MaxPruefdruck(), 40.0);
    EXPECT_EQ(other.Def().FindVerteilerAusf(25), nullptr);
    EXPECT_EQ(other.Def().FindVerteilerAusf(16), ausf);
}

// Fills the definition, one execution and one weld seam, then compares both the single values and
// the bytes of a second save.
TEST_F(ProductDefBase, SavedDefinitionReloadsToTheSameBytes)
{
    def.SetWert(80);
    def.SetSubWert(2);
    def.SetMinBetrdruck(1.5);
    def.SetMinPruefdruck(6);
    def.SetApplicationTyps(TApplicationTyps{TApplicationTyp::atKOV40});
    def.SetMinStutzenHoehe(120);
    def.SetKORplanMaxBetriebsdruck(10);
    def.Artikel()->SetArtikelNr(u"4711"_s);
    TVerteilerAusf* ausf = AddAusf(nlib::TypeOf<TRundrohrAusf>(), 16, 25);
    ausf->SetName(u"PN 16"_s);
    ausf->SetZugankerAbstand(500);
    // The cast needs no check, since the execution was requested as a TRundrohrAusf just above.
    static_cast<TRundrohrAusf*>(ausf)->SetRohrTyp(TRohrTyp::rtNahtlNormalwKesselrohr);
    TLaengsnaht* naht = ausf->LaengsnahtList()->Add();
    naht->SetProgID(u"P12"_s);
    naht->SetDescription(u"Wurzel"_s);
    naht->SetSchweissverfahren(TTDB40Schweissverfahren::WIG);
    naht->SetStromstaerke(120);
    naht->SetSpannung(11);
    naht->SetSchweissGeschw(3.5);
    AddAusf(nlib::TypeOf<TRundrohrAusf>(), 25);
    // Loading ends with Setup, so the original is set up too before it is saved. Otherwise
    // anything Setup completes would be present only in the second save.
    doc.Root().Setup();
    const QByteArray bytes = tdb40::test::SaveProductDefDoc(doc);

    tdb40::test::TSampleProductDefDoc loaded;
    tdb40::test::LoadProductDefDoc(bytes, loaded);
    TCustomVerteilerDef& r = loaded.Def();
    EXPECT_EQ(r.Wert(), 80);
    EXPECT_EQ(r.SubWert(), 2);
    EXPECT_EQ(r.MinBetrdruck(), 1.5);
    EXPECT_EQ(r.MinPruefdruck(), 6.0);
    EXPECT_EQ(r.ApplicationTyps(), TApplicationTyps{TApplicationTyp::atKOV40});
    EXPECT_EQ(r.MinStutzenHoehe(), 120.0);
    EXPECT_EQ(r.KORplanMaxBetriebsdruck(), 10.0);
    EXPECT_EQ(r.Artikel()->ArtikelNr(), u"4711"_s);
    ASSERT_EQ(r.CustomAusfList()->GetCount(), 2);
    auto* rAusf = dynamic_cast<TRundrohrAusf*>(r.CustomAusfList()->GetItem(0));
    ASSERT_NE(rAusf, nullptr);
    EXPECT_EQ(rAusf->Name(), u"PN 16"_s);
    EXPECT_EQ(rAusf->PruefDruck(), 16.0);
    EXPECT_EQ(rAusf->PruefdruckZA(), 25.0);
    EXPECT_EQ(rAusf->ZugankerAbstand(), 500.0);
    EXPECT_EQ(rAusf->RohrTyp(), TRohrTyp::rtNahtlNormalwKesselrohr);
    // The chamber list has to come back as the kind that belongs to this execution, not as the
    // base list.
    EXPECT_EQ(&rAusf->KammerDefList()->ClassType(), &nlib::TypeOf<TKammerListDefLinkGrpR1>());
    ASSERT_EQ(rAusf->LaengsnahtList()->GetCount(), 1);
    TLaengsnaht* rNaht = rAusf->LaengsnahtList()->GetListItem(0);
    // The seam was given only a program ID; its name gives the same text.
    EXPECT_EQ(rNaht->Name(), u"P12"_s);
    EXPECT_EQ(rNaht->Description(), u"Wurzel"_s);
    EXPECT_EQ(rNaht->Schweissverfahren(), TTDB40Schweissverfahren::WIG);
    EXPECT_EQ(rNaht->Stromstaerke(), 120.0);
    EXPECT_EQ(rNaht->Spannung(), 11.0);
    EXPECT_EQ(rNaht->SchweissGeschw(), 3.5);
    // For 20 the first execution does not qualify, as its plain pressure is 16 and its 25 applies
    // only with tie rods. The second one with 25 is found.
    EXPECT_EQ(r.FindVerteilerAusf(20), r.CustomAusfList()->GetItem(1));
    EXPECT_EQ(tdb40::test::SaveProductDefDoc(loaded), bytes);
}

// Imitates a file with the former field name by renaming the field in the saved bytes, and expects
// the value in the present field.
TEST_F(ProductDefBase, OlderFieldNameOfTheApplicationsIsReadIntoTheNewField)
{
    def.SetApplicationTyps(TApplicationTyps{TApplicationTyp::atKP7, TApplicationTyp::atKOV40erp});
    def.SetWert(50);
    const QByteArray old = nlib::test::Retable(tdb40::test::SaveProductDefDoc(doc), [](QString& type, QStringList& fields) {
        // The dot in front makes the whole class name count, so a class whose longer name merely
        // ends the same way is left alone.
        if (type.endsWith(u".TCustomVerteilerDef"_s))
            fields.replaceInStrings(u"FApplicationTyps"_s, u"FApplicationTyp"_s);
    });
    // Makes sure the renaming took effect. With unchanged bytes the checks below would pass
    // without testing the older name.
    ASSERT_NE(old, tdb40::test::SaveProductDefDoc(doc));

    tdb40::test::TSampleProductDefDoc loaded;
    tdb40::test::LoadProductDefDoc(old, loaded);
    EXPECT_EQ(loaded.Def().ApplicationTyps(),
              (TApplicationTyps{TApplicationTyp::atKP7, TApplicationTyp::atKOV40erp}));
    // A neighbouring field shows that the rest of the record is still read correctly beside the
    // renamed one.
    EXPECT_EQ(loaded.Def().Wert(), 50);
}

} // namespace
