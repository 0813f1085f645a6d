// The nozzles of a distributor's rows on the demo database: distances and their limits, the
// first nozzle's edge target, the build-up group of the top row, the end-distance nozzle that
// evens out the rows, the fixed-spacing and LUNOX nozzles that follow their definition, and on
// a real distributor with valves the room two neighbouring valves need and the inspector's
// choices of a row nozzle.

#include "k40/K40Fixtures.h"
#include "TestSupport.h"
#include "k40/abschnitt/Tk40VerAbschnittTestSupport.h"

#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40EndabstandStutzen.h"
#include "k40/intf/Ik40SpindelHoehe.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/calculate/Tk40CalcArmatur.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/core/TValue.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/armatur/TDB40ArmaturTypes.h"
#include "tdb40/armatur/TDB40Bedienelement.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "k40/stutzensegment/Tk40LunoxAbschluss.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40VerAutoStutzen.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenKonisch.h"
#include "k40/stutzensegment/Tk40StuAnschluss.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "ModelChange.h"
#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "k40/abschnkammer/Tk40AbschnKammerList.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"
#include "k40/verteiler/Tk40Verteiler.h"

#include <algorithm>
#include <map>

#include <functional>

using namespace Qt::StringLiterals;

namespace k40::test {

/// The distributor as the program makes it: its row nozzles carry the simple valve segment.
class ArmaturVerteiler : public Tk40Verteiler {
    NL_OBJECT(ArmaturVerteiler, Tk40Verteiler)
public:
    using Tk40Verteiler::Tk40Verteiler;
    const nlib::TypeInfo* DefaultArmaturSegmentClass() override { return &nlib::TypeOf<Tk40SimpleArmaturSegment>(); }
};

/// The program's distributor whose rows read the spindle height the test gives them: the drawing
/// of the spindle-height line is pinned at heights the test sets, which the program's own
/// spindle heights (from the valves of the catalogue) do not reach at will.
class SpindelVerteiler : public Tk40Verteiler {
    NL_OBJECT(SpindelVerteiler, Tk40Verteiler)
public:
    using Tk40Verteiler::Tk40Verteiler;
    Ik40SpindelHoehe* GetPrimarySpindelHoeheIntf() const override { return Spindel ? Spindel : Tk40Verteiler::GetPrimarySpindelHoeheIntf(); }
    Ik40SpindelHoehe* GetSecondarySpindelHoeheIntf() const override
    {
        return Spindel ? Spindel : Tk40Verteiler::GetSecondarySpindelHoeheIntf();
    }
    Ik40SpindelHoehe* Spindel = nullptr;
};

namespace {

using nlib::TNLValueRelationship;
using nlib::TypeOf;
using namespace tdb40;

class K40AbstStutzen : public VerAbschnittFixture {
protected:
    /// The program's double chamber on the demo database, its rows holding the counts of
    /// nozzles and its ends the nozzle distances a planner sets by hand.
    Tk40VerAbschnitt* Reihen(int32_t oben, int32_t unten, double links = 50, double rechts = 50)
    {
        p = modul.AddChild<SpindelVerteiler>();
        EXPECT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul)) << Seen();
        Tk40VerAbschnitt* a = Abschnitt(p, 0);
        EXPECT_TRUE(Change([&] {
            a->GetEndeLinks()->GetSVStuAbstand()->SetTypedValue(links);
            a->GetEndeRechts()->GetSVStuAbstand()->SetTypedValue(rechts);
            for (int32_t i = 0; i < oben; ++i)
                a->GetSVPrimaryList()->Insert(i, &TypeOf<Tk40AbstStutzen>());
            for (int32_t i = 0; i < unten; ++i)
                a->GetSVSecondaryList()->Insert(i, &TypeOf<Tk40AbstStutzen>());
        })) << Seen();
        return a;
    }
    /// What a first nozzle keeps clear of the left end besides half its diameter: the
    /// definition's clear distance and the least nozzle distance of the chambers' left ends.
    double LinksFrei(Tk40VerAbschnitt* a) const
    {
        TVerteilerDef* def = p->GetSVVerteilerDefLink()->TypedObject();
        double ende = 0;
        for (int32_t k = 0; k < a->GetAbschnKammerList()->GetCount(); ++k)
            ende = std::max(ende, a->GetAbschnKammerList()->GetListItem(k)->EndeLinks()->GetSVStuMinEndAbstand()->TypedValue());
        return (def ? def->MinLichteweiteEndabstand() : 0.0) + ende;
    }
    /// The targets of a row set by the user, child by child.
    void Ziele(Tk40AbstandStutzenList* reihe, const std::vector<double>& soll)
    {
        ASSERT_TRUE(Change([&] {
            for (size_t i = 0; i < soll.size(); ++i)
                reihe->GetAbstStutzen(int32_t(i))->SVSollAbstand()->SetTypedValue(soll[i]);
        })) << Seen();
    }

    SpindelVerteiler* p = nullptr;
};

TEST_F(K40AbstStutzen, TheAbsoluteMinimumRoundsUpToTenMillimetresWithOneMillimetreTolerance)
{
    const std::pair<double, double> faelle[] = {{74.3, 80}, {70.9, 70}, {101.0, 100}, {101.5, 110}, {100.0, 100}, {0, 0}};
    for (auto [a, soll] : faelle)
        EXPECT_EQ(Tk40CustomAbstStutzen::RundeAbsolutMinAbstand(a), soll) << a;
}

TEST_F(K40AbstStutzen, TheNeighboursDiametersGiveTheAbsoluteMinimum)
{
    Tk40VerAbschnitt* a = Reihen(2, 0);
    Tk40PrimaryStutzenList* oben = a->GetPrimaryList();
    ASSERT_TRUE(Change([&] {
        oben->GetAbstStutzen(0)->SVAufsatzDurchm()->SetTypedValue(60.3);
        oben->GetAbstStutzen(1)->SVAufsatzDurchm()->SetTypedValue(48.3);
    })) << Seen();
    // (48.3 + 60.3) / 2 + 20 = 74.3, rounded up to 80.
    EXPECT_EQ(oben->GetAbstStutzen(1)->SVAbsolutMinAbstand()->TypedValue(), 80);
    // The first nozzle keeps half its diameter and the chamber end's clearance from the left end.
    const double frei = LinksFrei(a);
    ASSERT_GT(frei, 0);
    EXPECT_EQ(oben->GetAbstStutzen(0)->SVAbsolutMinAbstand()->TypedValue(),
              Tk40CustomAbstStutzen::RundeAbsolutMinAbstand(60.3 / 2 + frei));
}

TEST_F(K40AbstStutzen, TheActualDistanceHoldsTheTargetBetweenTheMinimumAndTenMetres)
{
    Tk40VerAbschnitt* a = Reihen(2, 0);
    Tk40PrimaryStutzenList* oben = a->GetPrimaryList();
    Tk40CustomAbstStutzen* zweiter = oben->GetAbstStutzen(1);
    ASSERT_TRUE(Change([&] { zweiter->SVAufsatzDurchm()->SetTypedValue(60.3); })) << Seen();
    // The first stands at the left end distance 50; the second at least half the two diameters
    // and 20 after it.
    ASSERT_EQ(oben->GetAbstStutzen(0)->SVRelX()->TypedValue(), 50);
    const double minimum = zweiter->SVAbsolutMinAbstand()->TypedValue();
    ASSERT_EQ(minimum, Tk40CustomAbstStutzen::RundeAbsolutMinAbstand((60.3 + oben->GetAbstStutzen(0)->SVAufsatzDurchm()->TypedValue()) / 2 + 20));
    ASSERT_LT(minimum, 300);
    struct Fall {
        double soll;
        double sollDanach;
        double ist;
        TNLValueRelationship status;
    };
    const Fall faelle[] = {
        {20, 20, minimum, TNLValueRelationship::GreaterThan},
        {12000, 12000, 10000, TNLValueRelationship::LessThan},
        {300, 300, 300, TNLValueRelationship::Equals},
        {-5, 0, minimum, TNLValueRelationship::GreaterThan},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.soll);
        ASSERT_TRUE(Change([&] { zweiter->SVSollAbstand()->SetTypedValue(f.soll); })) << Seen();
        EXPECT_EQ(zweiter->SVSollAbstand()->TypedValue(), f.sollDanach);
        EXPECT_EQ(zweiter->SVIstAbstand()->TypedValue(), f.ist);
        EXPECT_EQ(zweiter->GetAbstandStatus(), f.status);
        EXPECT_EQ(zweiter->SVRelX()->TypedValue(), 50 + f.ist);
        EXPECT_EQ(zweiter->GetAbstandText(), QString::number(f.ist));
    }
    // On the first nozzle a user target above 10 m becomes 10 m.
    ASSERT_TRUE(Change([&] { oben->GetAbstStutzen(0)->SVSollAbstand()->SetTypedValue(12000); })) << Seen();
    EXPECT_EQ(oben->GetAbstStutzen(0)->SVSollAbstand()->TypedValue(), 10000);
}

TEST_F(K40AbstStutzen, TheFirstNozzleStandsAtTheLargerOfTheLeftEndDistanceAndItsMinimum)
{
    // The edge target is the larger of the left end distance and the absolute minimum.
    for (double links : {300.0, 10.0}) {
        SCOPED_TRACE(links);
        Tk40VerAbschnitt* a = Reihen(2, 0, links, 50);
        Tk40CustomAbstStutzen* erster = a->GetPrimaryList()->GetAbstStutzen(0);
        ASSERT_TRUE(Change([&] { erster->SVAufsatzDurchm()->SetTypedValue(60.3); })) << Seen();
        const double minimum = erster->SVAbsolutMinAbstand()->TypedValue();
        ASSERT_GT(minimum, 10);
        ASSERT_LT(minimum, 300);
        const double soll = std::max(links, minimum);
        auto* abst = dynamic_cast<Tk40AbstStutzen*>(erster);
        ASSERT_NE(abst, nullptr);
        EXPECT_EQ(abst->SVSollAbstandRand()->TypedValue(), soll);
        EXPECT_EQ(erster->SVSollAbstand()->TypedValue(), soll);
        EXPECT_EQ(erster->SVRelX()->TypedValue(), soll);
        EXPECT_TRUE(erster->SVSollAbstand()->AutoMode());
        Clear();
    }
}

TEST_F(K40AbstStutzen, WithoutTwoValvesTheValveMinimumIsZeroAndTheDimensionsSetTheMinimum)
{
    Tk40VerAbschnitt* a = Reihen(2, 0);
    auto* zweiter = dynamic_cast<Tk40AbstStutzen*>(a->GetPrimaryList()->GetAbstStutzen(1));
    ASSERT_NE(zweiter, nullptr);
    EXPECT_FALSE(zweiter->SVArmaturExists()->TypedValue());
    EXPECT_EQ(zweiter->SVMinAbstandArm()->TypedValue(), 0);
    // Each dimension's MinAbst adds up; the automatic target of a further nozzle is its minimum.
    TCustomDimension* vorher = a->GetPrimaryList()->GetAbstStutzen(0)->SVDimension()->TypedObject();
    TCustomDimension* eigene = zweiter->SVDimension()->TypedObject();
    const double summe = (vorher ? vorher->MinAbst() : 0.0) + (eigene ? eigene->MinAbst() : 0.0);
    EXPECT_EQ(zweiter->SVMinAbstandDim()->TypedValue(), summe);
    EXPECT_EQ(zweiter->SVMinAbstand()->TypedValue(), summe);
    EXPECT_EQ(zweiter->SVSollAbstand()->TypedValue(), summe);
    auto* erster = dynamic_cast<Tk40AbstStutzen*>(a->GetPrimaryList()->GetAbstStutzen(0));
    EXPECT_EQ(erster->SVMinAbstandDim()->TypedValue(), 0);
    EXPECT_EQ(erster->SVMinAbstandArm()->TypedValue(), 0);
}

TEST_F(K40AbstStutzen, OnlyTopRowNozzlesCarryTheirBuildUpGroupAsTheLastChild)
{
    Tk40VerAbschnitt* a = Reihen(1, 1);
    auto* oben = dynamic_cast<Tk40AbstStutzen*>(a->GetPrimaryList()->GetAbstStutzen(0));
    auto* unten = dynamic_cast<Tk40AbstStutzen*>(a->GetSecondaryList()->GetAbstStutzen(0));
    ASSERT_NE(oben, nullptr);
    ASSERT_NE(unten, nullptr);
    EXPECT_EQ(oben->GetCount(), cStutzenSegmentCount + 1);
    EXPECT_EQ(unten->GetCount(), cStutzenSegmentCount);
    ASSERT_NE(oben->GetAufbauElementGrpIntf(), nullptr);
    EXPECT_EQ(oben->GetItem(cStutzenSegmentCount), oben->AufbauElementGrp());
    EXPECT_EQ(unten->GetAufbauElementGrpIntf(), nullptr);
    EXPECT_EQ(unten->GetItem(cStutzenSegmentCount), nullptr);
    // The rows give the sides.
    EXPECT_EQ(oben->SVVerteilerSeite()->TypedValue(), nlib::TNLSide::Above);
    EXPECT_EQ(unten->SVVerteilerSeite()->TypedValue(), nlib::TNLSide::Under);
}

TEST_F(K40AbstStutzen, TheEndDistanceNozzlesEvenOutTheRows)
{
    Tk40VerAbschnitt* a = Reihen(2, 2);
    Tk40PrimaryStutzenList* oben = a->GetPrimaryList();
    Tk40SecondaryStutzenList* unten = a->GetSecondaryList();
    Ziele(oben, {50, 750});
    Ziele(unten, {50, 850});
    ASSERT_EQ(oben->SVLaengeOhneLiEnde()->TypedValue(), 800);
    ASSERT_EQ(unten->SVLaengeOhneLiEnde()->TypedValue(), 900);
    auto* endeOben = dynamic_cast<Tk40EndabstandStutzen*>(oben->GetAbstStutzen(2));
    auto* endeUnten = dynamic_cast<Tk40EndabstandStutzen*>(unten->GetAbstStutzen(2));
    ASSERT_NE(endeOben, nullptr);
    ASSERT_NE(endeUnten, nullptr);
    EXPECT_EQ(endeOben->SVEndabstDifferenz()->TypedValue(), 100);
    EXPECT_EQ(endeUnten->SVEndabstDifferenz()->TypedValue(), 0);
    EXPECT_EQ(oben->SVLaenge()->TypedValue(), 950);
    EXPECT_EQ(unten->SVLaenge()->TypedValue(), 950);
    EXPECT_EQ(a->GetSVLaenge()->TypedValue(), 950);
    // The pseudo nozzle is named by its row and has nothing of a real nozzle.
    EXPECT_EQ(endeUnten->GetName(), u"Endabstand Unterer"_s);
    EXPECT_EQ(endeOben->GetName(), u"Endabstand Oberer"_s);
    EXPECT_EQ(endeOben->GetCount(), 0);
    EXPECT_EQ(endeOben->SVStutzenTyp()->TypedValue(), TStutzenTyp::stEndAbstand);
    EXPECT_EQ(endeOben->SVStutzenTypEnum()->GetCount(), 0);
    EXPECT_FALSE(endeOben->SVKammerIndexEnum()->Enabled());
    EXPECT_EQ(endeOben->SVAnschlussSegment()->UntypedObject(), nullptr);
    EXPECT_TRUE(endeOben->GetCellEnabled(Tk40StutzenColumnTyp::Abstand));
    EXPECT_FALSE(endeOben->GetCellEnabled(Tk40StutzenColumnTyp::Dimension));
    // The row counts its real nozzles only.
    EXPECT_EQ(oben->GetStutzenCount(), 2);
    EXPECT_EQ(oben->GetLastAbstStutzen(), oben->GetAbstStutzen(1));
    EXPECT_EQ(oben->GetFirstAbstStutzen(), oben->GetAbstStutzen(0));
    // The standard length adds the minima: the first nozzle's target and the end distance.
    EXPECT_EQ(oben->SVStandardLaenge()->TypedValue(), 50 + oben->GetAbstStutzen(1)->SVMinAbstand()->TypedValue() + 50);
}

TEST_F(K40AbstStutzen, ARowOfOnlyItsEndDistanceHasNoRealNozzleAndNoLength)
{
    Tk40VerAbschnitt* a = Reihen(0, 0, 80, 120);
    Tk40PrimaryStutzenList* oben = a->GetPrimaryList();
    ASSERT_EQ(oben->GetCount(), 1);
    EXPECT_EQ(oben->GetStutzenCount(), 0);
    EXPECT_EQ(oben->GetFirstAbstStutzen(), nullptr);
    EXPECT_EQ(oben->GetLastAbstStutzen(), nullptr);
    EXPECT_EQ(oben->SVLaengeOhneLiEnde()->TypedValue(), 0);
    EXPECT_EQ(oben->SVLaenge()->TypedValue(), oben->GetAbstStutzen(0)->SVAbsX()->TypedValue());
    // The section then takes its two end distances.
    EXPECT_EQ(a->GetSVLaenge()->TypedValue(), 200);
    EXPECT_TRUE(oben->GetIsItemValid(0));
}

// An empty row beside a row with nozzles reaches as far as that row: its end distance carries
// the other row's last nozzle and the right end distance, whichever row is the empty one.
TEST_F(K40AbstStutzen, AnEmptyRowBesideARowWithNozzlesIsAsLongAsThatRow)
{
    struct Fall {
        int32_t Oben, Unten;
        double Rechts;
    };
    const Fall faelle[] = {{3, 0, 120}, {0, 2, 120}, {1, 0, 50}, {0, 4, 300}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Oben << " above, " << f.Unten << " below, right " << f.Rechts);
        Tk40VerAbschnitt* a = Reihen(f.Oben, f.Unten, 80, f.Rechts);
        Tk40AbstandStutzenList* voll = f.Oben > 0 ? static_cast<Tk40AbstandStutzenList*>(a->GetPrimaryList()) : a->GetSecondaryList();
        Tk40AbstandStutzenList* leer = f.Oben > 0 ? static_cast<Tk40AbstandStutzenList*>(a->GetSecondaryList()) : a->GetPrimaryList();
        ASSERT_EQ(leer->GetCount(), 1);
        const double letzte = voll->SVLaengeOhneLiEnde()->TypedValue();
        ASSERT_GT(letzte, 0);
        EXPECT_DOUBLE_EQ(voll->SVLaenge()->TypedValue(), letzte + f.Rechts);
        Tk40CustomAbstStutzen* ende = leer->GetAbstStutzen(0);
        EXPECT_DOUBLE_EQ(ende->SVIstAbstand()->TypedValue(), letzte + f.Rechts);
        EXPECT_DOUBLE_EQ(ende->SVRelX()->TypedValue(), letzte + f.Rechts);
        EXPECT_DOUBLE_EQ(leer->SVLaenge()->TypedValue(), voll->SVLaenge()->TypedValue());
        EXPECT_DOUBLE_EQ(a->GetSVLaenge()->TypedValue(), voll->SVLaenge()->TypedValue());
        Clear();
    }
}

// The real distributor's six outlets above at 250 leave the bottom row empty: that row ends
// where the top row and the section end.
TEST_F(K40AbstStutzen, TheRealDistributorsEmptyBottomRowEndsWithTheSection)
{
    Tk40Verteiler* v = Echt();
    Tk40VerAbschnitt* a = Abschnitt(v, 0);
    ASSERT_NE(a, nullptr);
    // Whatever the new distributor brings, the rows are emptied first.
    ASSERT_TRUE(Change([&] {
        for (nlib::TNLListNodeSuperValue* reihe : {a->GetSVPrimaryList(), a->GetSVSecondaryList()})
            while (reihe->Count() > 1)
                reihe->Delete(0);
    })) << Seen();
    Reihe(a, {250, 250, 250, 250, 250, 250});
    Tk40PrimaryStutzenList* oben = a->GetPrimaryList();
    Tk40SecondaryStutzenList* unten = a->GetSecondaryList();
    ASSERT_EQ(oben->GetStutzenCount(), 6);
    ASSERT_EQ(unten->GetCount(), 1);
    const double laenge = a->GetSVLaenge()->TypedValue();
    EXPECT_GT(laenge, 6 * 250);
    EXPECT_DOUBLE_EQ(oben->SVLaenge()->TypedValue(), laenge);
    EXPECT_DOUBLE_EQ(unten->SVLaenge()->TypedValue(), laenge);
    EXPECT_DOUBLE_EQ(unten->GetAbstStutzen(0)->SVAbsX()->TypedValue(), laenge);
    // Written and read back, the empty row keeps its length.
    Tk40Verteiler* geladen = Wiedergelesen(v);
    EXPECT_DOUBLE_EQ(Abschnitt(geladen, 0)->GetSecondaryList()->SVLaenge()->TypedValue(), laenge);
}

TEST_F(K40AbstStutzen, AnAutomaticTrimToTheStandardLengthReturnsTheTargetsToAutomatic)
{
    Tk40VerAbschnitt* a = Reihen(2, 0);
    Tk40PrimaryStutzenList* oben = a->GetPrimaryList();
    Ziele(oben, {50, 300});
    Tk40CustomAbstStutzen* zweiter = oben->GetAbstStutzen(1);
    ASSERT_FALSE(zweiter->SVSollAbstand()->AutoMode());
    const double standard = oben->SVStandardLaenge()->TypedValue();
    ASSERT_LT(standard, oben->SVLaenge()->TypedValue());
    a->Trim(standard, tdb40::Tk40TrimMode::Auto);
    EXPECT_TRUE(zweiter->SVSollAbstand()->AutoMode());
    EXPECT_EQ(zweiter->SVSollAbstand()->TypedValue(), zweiter->SVMinAbstand()->TypedValue());
    // The first nozzle keeps the target it was given.
    EXPECT_FALSE(oben->GetAbstStutzen(0)->SVSollAbstand()->AutoMode());
}

TEST_F(K40AbstStutzen, TheRowsShowTheirColumnsAndHeights)
{
    Tk40VerAbschnitt* a = Reihen(1, 1);
    for (Tk40AbstandStutzenList* reihe : {static_cast<Tk40AbstandStutzenList*>(a->GetPrimaryList()),
                                          static_cast<Tk40AbstandStutzenList*>(a->GetSecondaryList())})
        for (Tk40StutzenColumnTyp spalte : {Tk40StutzenColumnTyp::Armatur, Tk40StutzenColumnTyp::Spindelhoehe,
                                            Tk40StutzenColumnTyp::Hoehe, Tk40StutzenColumnTyp::Abstand,
                                            Tk40StutzenColumnTyp::ArmaturBeschr})
            EXPECT_TRUE(reihe->GetColumnVisible(spalte)) << int(spalte);
    // Without valves the rows need no spindle height; the bottom row is drawn from 0.
    EXPECT_EQ(a->GetPrimaryList()->SVMinSpindelHoehe()->TypedValue(), 0);
    EXPECT_EQ(a->GetSecondaryList()->SVGroundZPos()->TypedValue(), 0);
    EXPECT_TRUE(a->GetPrimaryList()->SVGroundZPos()->IsValid());
}

/// A measure found in a drawing with the tag and font of the nearest groups that set them.
struct Mass {
    nlib::TNLMeasureKind Kind;
    double Ax;
    double Bx;
    int32_t Level;
    int32_t Tag;
    int32_t Font;
    bool operator==(const Mass&) const = default;
};

void Sammle(const nlib::TNLGraphicGroup* AGruppe, int32_t ATag, int32_t AFont, std::vector<Mass>& AMasse)
{
    for (int32_t i = 0; i < AGruppe->Count(); ++i) {
        nlib::TNLGraphicElement* e = AGruppe->GetGraphic(i);
        if (auto* g = dynamic_cast<nlib::TNLGraphicGroup*>(e))
            Sammle(g, g->Tag() ? g->Tag() : ATag, g->FontID() > 0 ? g->FontID() : AFont, AMasse);
        else if (auto* m = dynamic_cast<nlib::TNLMeasure*>(e))
            AMasse.push_back({m->Kind(), m->PointA().X, m->PointB().X, m->Level(), ATag, AFont});
    }
}

TEST_F(K40AbstStutzen, TheRowsDrawTheirChainsAndAscendingMeasuresByTag)
{
    Tk40VerAbschnitt* a = Reihen(2, 1);
    // Top row: 50, then a target below the second nozzle's absolute minimum (font 5); bottom
    // row: 50 on target.
    Ziele(a->GetPrimaryList(), {50, 10});
    Ziele(a->GetSecondaryList(), {50});
    Tk40PrimaryStutzenList* oben = a->GetPrimaryList();
    const double minimum = oben->GetAbstStutzen(1)->SVAbsolutMinAbstand()->TypedValue();
    ASSERT_GT(minimum, 10);
    ASSERT_EQ(oben->GetAbstStutzen(1)->SVIstAbstand()->TypedValue(), minimum);
    const double ende = oben->SVLaenge()->TypedValue();
    nlib::TNLGraphicGroup stutzen;
    nlib::TNLGraphicGroup masse;
    tdb40::Tk40GraphicData2D data;
    data.Sight = nlib::TNLSight::Front;
    data.CurAbschn = a->AbschnittIndex();
    data.Stutzen = &stutzen;
    data.Measure = &masse;
    for (Tk40GraphicPart teil : {Tk40GraphicPart::Stutzen, Tk40GraphicPart::StuKette, Tk40GraphicPart::StuSteigend})
        data.Parts.Include(teil);
    oben->MakeGraphic2D(data);
    EXPECT_EQ(data.MeasureLevel, 2) << "later measures lie one level further out";
    a->GetSecondaryList()->MakeGraphic2D(data);
    EXPECT_EQ(data.MeasureLevel, 3);
    std::vector<Mass> gefunden;
    Sammle(&masse, 0, 0, gefunden);
    using K = nlib::TNLMeasureKind;
    const double unten = a->GetSecondaryList()->SVLaenge()->TypedValue();
    const std::vector<Mass> soll = {
        {K::Direct, 0, 50, 1, 1, 3},      {K::Ascending, 0, 50, 1, 1, 0},
        {K::Direct, 50, 50 + minimum, 1, 1, 5},   {K::Ascending, 0, 50 + minimum, 1, 1, 0},
        {K::Direct, 50 + minimum, ende, 1, 1, 3}, {K::Ascending, 0, ende, 1, 1, 0},
        {K::Direct, 50, 0, 2, 2, 3},      {K::Descending, 50, 0, 2, 2, 0},
        {K::Direct, unten, 50, 2, 2, 3},  {K::Descending, unten, 0, 2, 2, 0},
    };
    EXPECT_EQ(gefunden, soll);
    // A row without real nozzles draws nothing.
    Tk40VerAbschnitt* leer = Reihen(0, 0);
    nlib::TNLGraphicGroup nichts;
    data.Measure = &nichts;
    data.CurAbschn = leer->AbschnittIndex();
    leer->GetPrimaryList()->MakeGraphic2D(data);
    EXPECT_EQ(nichts.Count(), 0);
}

/// The distributor's common spindle height, held by a value of a node in the module.
struct TestSpindel : Ik40SpindelHoehe {
    nlib::TNLSVDouble* Hoehe = nullptr;
    void Keep(nlib::TNLSuperValue*, bool& AValid) { AValid = true; }
    nlib::TNLSVBoolean* GetSVLUNOXMode() const override { return nullptr; }
    nlib::TNLSuperValueT<tdb40::TSchaltrichtung>* GetSVSchaltRichtung() const override { return nullptr; }
    nlib::TNLSVDouble* GetSVMinHoehe() const override { return nullptr; }
    nlib::TNLSVDouble* GetSVHoehe() const override { return Hoehe; }
    nlib::TNLSVDouble* GetSVFlanschToleranz() const override { return nullptr; }
    nlib::TNLSVDouble* GetSVGewindeToleranz() const override { return nullptr; }
    nlib::TNLSVDouble* GetSVPressfToleranz() const override { return nullptr; }
};

// The spindle-height line: drawn across the row at the common height when a valve meets it (the
// top row within 2 mm, the bottom row within 0.1 mm), with its measure from the row's ground at
// x 0; on the top row one level out when the first valve is off the common height.
TEST_F(K40AbstStutzen, TheSpindleHeightLineRunsAtTheCommonHeightWhereAValveMeetsIt)
{
    Tk40VerAbschnitt* a = Reihen(3, 2);
    TestSpindel spindel;
    auto* knoten = modul.AddChild<nlib::TNLNode>();
    spindel.Hoehe = new nlib::TNLSVDouble(knoten, nlib::TNLValidateEvent(&spindel, &TestSpindel::Keep));
    p->Spindel = &spindel;
    struct Fall {
        bool Oben;
        std::vector<double> Spindeln; // per real nozzle; 0: no valve
        bool Linie;
        int32_t Ebene;
    };
    const Fall faelle[] = {
        {true, {405, 401, 0}, true, 2},  {true, {400, 300, 0}, true, 1}, {true, {0, 397.9, 403}, false, 0},
        {false, {400.05, 0}, true, 1},   {false, {400.2, 0}, false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Oben << " " << f.Spindeln[0] << " " << f.Spindeln[1]);
        Tk40AbstandStutzenList* reihe = f.Oben ? static_cast<Tk40AbstandStutzenList*>(a->GetPrimaryList())
                                               : static_cast<Tk40AbstandStutzenList*>(a->GetSecondaryList());
        ASSERT_TRUE(Change([&] {
            spindel.Hoehe->SetTypedValue(400);
            for (size_t i = 0; i < f.Spindeln.size(); ++i) {
                Tk40CustomAbstStutzen* s = reihe->GetAbstStutzen(int32_t(i));
                s->SVArmaturExists()->SetTypedValue(f.Spindeln[i] > 0);
                s->SVIstSpindelHoehe()->SetTypedValue(f.Spindeln[i]);
            }
        })) << Seen();
        nlib::TNLGraphicGroup stutzen;
        nlib::TNLGraphicGroup masse;
        tdb40::Tk40GraphicData2D data;
        data.Sight = nlib::TNLSight::Front;
        data.CurAbschn = a->AbschnittIndex();
        data.Stutzen = &stutzen;
        data.Measure = &masse;
        for (Tk40GraphicPart teil : {Tk40GraphicPart::Stutzen, Tk40GraphicPart::Spindelhoehe})
            data.Parts.Include(teil);
        reihe->MakeGraphic2D(data);
        const double g = reihe->SVGroundZPos()->TypedValue();
        const double y = f.Oben ? g + 400 : g - 400;
        int32_t linien = 0;
        std::vector<nlib::TNLMeasure*> masseAufNull;
        for (int32_t i = 0; i < masse.Count(); ++i) {
            if (auto* gruppe = dynamic_cast<nlib::TNLGraphicGroup*>(masse.GetGraphic(i));
                gruppe && gruppe->PenID() == 4 && gruppe->LinePatternID() == 2)
                ++linien;
            if (auto* m = dynamic_cast<nlib::TNLMeasure*>(masse.GetGraphic(i)))
                masseAufNull.push_back(m);
        }
        EXPECT_EQ(linien, f.Linie ? 1 : 0);
        ASSERT_EQ(masseAufNull.size(), f.Linie ? 1u : 0u);
        if (f.Linie) {
            nlib::TNLMeasure* m = masseAufNull[0];
            EXPECT_EQ(m->Level(), f.Ebene);
            EXPECT_DOUBLE_EQ(m->PointA().X, 0);
            EXPECT_DOUBLE_EQ(m->PointB().X, 0);
            EXPECT_DOUBLE_EQ(std::min(m->PointA().Y, m->PointB().Y), std::min(g, y));
            EXPECT_DOUBLE_EQ(std::max(m->PointA().Y, m->PointB().Y), std::max(g, y));
        }
    }
    p->Spindel = nullptr;
}

/// A text of a drawing with the tag of the nearest group that sets one.
struct Text {
    QString Inhalt;
    double X;
    double Y;
    nlib::TNLAlign Align;
    double Winkel;
    int32_t Tag;
    bool operator==(const Text&) const = default;
};

void SammleTexte(const nlib::TNLGraphicGroup* AGruppe, int32_t ATag, std::vector<Text>& ATexte)
{
    for (int32_t i = 0; i < AGruppe->Count(); ++i) {
        nlib::TNLGraphicElement* e = AGruppe->GetGraphic(i);
        if (auto* g = dynamic_cast<nlib::TNLGraphicGroup*>(e))
            SammleTexte(g, g->Tag() ? g->Tag() : ATag, ATexte);
        else if (auto* t = dynamic_cast<nlib::TNLTextGraphic*>(e); t && !dynamic_cast<nlib::TNLLabel*>(e))
            ATexte.push_back({t->Text(), t->Point().X, t->Point().Y, t->Align(), t->AngleDeg(), ATag});
    }
}

// Each real nozzle writes its dimension on the row's axis at its x: the top row above it (tag
// 1), the bottom row below (tag 2); the end-distance nozzle writes and labels nothing.
TEST_F(K40AbstStutzen, TheRowsWriteTheirDimensionsOnTheAxisTheEndDistanceNothing)
{
    Tk40VerAbschnitt* a = Reihen(2, 1);
    nlib::TNLGraphicGroup stutzen;
    nlib::TNLGraphicGroup masse;
    tdb40::Tk40GraphicData2D data;
    data.Sight = nlib::TNLSight::Front;
    data.CurAbschn = a->AbschnittIndex();
    data.Stutzen = &stutzen;
    data.Measure = &masse;
    for (Tk40GraphicPart teil : {Tk40GraphicPart::Stutzen, Tk40GraphicPart::StuDim, Tk40GraphicPart::StuNr, Tk40GraphicPart::StuHoehe})
        data.Parts.Include(teil);
    a->GetPrimaryList()->MakeGraphic2D(data);
    a->GetSecondaryList()->MakeGraphic2D(data);
    std::vector<Text> gefunden;
    SammleTexte(&masse, 0, gefunden);
    std::vector<Text> soll;
    for (Tk40AbstandStutzenList* reihe : {static_cast<Tk40AbstandStutzenList*>(a->GetPrimaryList()),
                                          static_cast<Tk40AbstandStutzenList*>(a->GetSecondaryList())}) {
        const bool oben = reihe == a->GetPrimaryList();
        for (int32_t i = 0; i < reihe->GetStutzenCount(); ++i) {
            Tk40CustomAbstStutzen* s = reihe->GetAbstStutzen(i);
            soll.push_back({s->ShortDimensionText(), s->SVAbsX()->TypedValue(), 0,
                            oben ? nlib::TNLAlign::aCenterBottom : nlib::TNLAlign::aCenterTop, 0, oben ? 1 : 2});
        }
    }
    EXPECT_EQ(gefunden, soll);
    // Labels only for the real nozzles, and their numbers.
    size_t labels = 0;
    std::function<void(const nlib::TNLGraphicGroup*)> zaehle = [&](const nlib::TNLGraphicGroup* g) {
        for (int32_t i = 0; i < g->Count(); ++i) {
            if (auto* sub = dynamic_cast<nlib::TNLGraphicGroup*>(g->GetGraphic(i)))
                zaehle(sub);
            else if (dynamic_cast<nlib::TNLLabel*>(g->GetGraphic(i)))
                ++labels;
        }
    };
    zaehle(&masse);
    EXPECT_EQ(labels, 3u);

    // The property page of a row nozzle without valve or bend hides the valve and bend entries;
    // the overhang counts as default and stays writable.
    Tk40CustomAbstStutzen* erster = a->GetPrimaryList()->GetAbstStutzen(0);
    for (const char16_t* name : {u"ArmaturHoehe", u"ArmaturBreite", u"ArmaturMinAusladung", u"ArmaturMaxAusladung",
                                 u"ArmaturHandradDurchm", u"ArmaturHebelLaenge", u"SVArmaturSchaltRichtung",
                                 u"ArmaturDef", u"Ausladung", u"BogenSegment01", u"ReduzierungSegment01"})
        EXPECT_FALSE(nlib::RttiPropertyVisible(erster, name)) << QString::fromUtf16(name).toStdString();
    EXPECT_TRUE(nlib::RttiPropertyVisible(erster, u"ArmaturText"));
    nlib::TNLValueStateRec zustand;
    EXPECT_TRUE(nlib::RttiPropertyValueState(erster, u"Ausladung", zustand));
    EXPECT_TRUE(zustand.Default);
    EXPECT_FALSE(zustand.ReadOnly);
    EXPECT_EQ(erster->ArmaturHoehe(), 0);
    EXPECT_EQ(erster->SVArmaturSchaltRichtung(), nullptr);

    // The end-distance nozzle: nothing of its own on the drawing, no heights, only its distance
    // column editable, and its fixed type never automatic.
    auto* ende = dynamic_cast<Tk40EndabstandStutzen*>(a->GetPrimaryList()->GetAbstStutzen(2));
    ASSERT_NE(ende, nullptr);
    nlib::TNLGraphicGroup eigene;
    nlib::TNLGraphicGroup eigeneMasse;
    data.Stutzen = &eigene;
    data.Measure = &eigeneMasse;
    data.Parts.Exclude(Tk40GraphicPart::StuKette);
    ende->MakeGraphic2D(data);
    EXPECT_EQ(eigene.Count(), 0);
    std::vector<Text> keine;
    SammleTexte(&eigeneMasse, 0, keine);
    EXPECT_TRUE(keine.empty());
    EXPECT_EQ(ende->GetSollHoeheText(), QString());
    EXPECT_EQ(ende->GetIstHoeheText(), QString());
    EXPECT_EQ(ende->GetCellText(Tk40StutzenColumnTyp::Hoehe), QString());
    EXPECT_FALSE(ende->GetCellAutoMode(Tk40StutzenColumnTyp::StutzenTyp));
    EXPECT_TRUE(ende->GetCellAutoMode(Tk40StutzenColumnTyp::Abstand));
    ASSERT_TRUE(Change([&] { ende->SVSollAbstand()->SetTypedValue(400); })) << Seen();
    EXPECT_FALSE(ende->GetCellAutoMode(Tk40StutzenColumnTyp::Abstand));
    ASSERT_TRUE(Change([&] { ende->SetCellAutoMode(Tk40StutzenColumnTyp::Abstand, true); })) << Seen();
    EXPECT_TRUE(ende->SVSollAbstand()->AutoMode());
}

class K40FixAbstStutzen : public VerAbschnittFixture {
protected:
    /// The program's LUNOX double chamber, its boiler connection on the side given.
    Tk40VerAbschnitt* Lunox(TLunoxTyp ALunox)
    {
        p = FuerVerwendung(TVerwendung::veLunox, ALunox);
        return Abschnitt(p, 0);
    }
    Tk40LUNOXAbstStutzen* Stutzen(Tk40VerAbschnitt* a, int32_t i)
    {
        return dynamic_cast<Tk40LUNOXAbstStutzen*>(a->GetPrimaryList()->GetAbstStutzen(i));
    }

    Tk40Verteiler* p = nullptr;
};

TEST_F(K40FixAbstStutzen, LunoxRowsAlternateTheChambersByTheConnectionSide)
{
    struct Fall {
        TLunoxTyp lunox;
        int32_t erste;
    };
    for (const Fall f : {Fall{TLunoxTyp::ctSURechts, 1}, Fall{TLunoxTyp::ctSULinks, 0}, Fall{TLunoxTyp::ctOben, 0}}) {
        SCOPED_TRACE(int(f.lunox));
        Tk40VerAbschnitt* a = Lunox(f.lunox);
        ASSERT_NE(Stutzen(a, 0), nullptr);
        EXPECT_EQ(Stutzen(a, 0)->SVKammerIndex()->TypedValue(), f.erste);
        EXPECT_EQ(Stutzen(a, 1)->SVKammerIndex()->TypedValue(), 1 - f.erste);
        EXPECT_EQ(Stutzen(a, 2)->SVKammerIndex()->TypedValue(), f.erste);
        Clear();
    }
}

TEST_F(K40FixAbstStutzen, LunoxNozzlesFollowTheirPlaceAndTheLunoxConnection)
{
    Tk40VerAbschnitt* a = Lunox(TLunoxTyp::ctSULinks);
    Tk40LUNOXAbstStutzen* erster = Stutzen(a, 0);
    Tk40LUNOXAbstStutzen* zweiter = Stutzen(a, 1);
    ASSERT_NE(zweiter, nullptr);
    // Type, dimension and spacing from the place: a DN 40 flange 150 apart, the first at its edge.
    EXPECT_EQ(zweiter->SVStutzenTyp()->TypedValue(), TStutzenTyp::stFlansch);
    ASSERT_NE(zweiter->SVDimension()->TypedObject(), nullptr);
    EXPECT_EQ(zweiter->SVDimension()->TypedObject()->Wert(), 40);
    EXPECT_EQ(zweiter->SVDefaultAbstand()->TypedValue(), 150);
    EXPECT_EQ(zweiter->SVSollAbstand()->TypedValue(), 150);
    EXPECT_EQ(erster->SVDefaultAbstand()->TypedValue(), 0);
    EXPECT_FALSE(zweiter->GetCellEnabled(Tk40StutzenColumnTyp::Abstand));
    EXPECT_TRUE(zweiter->GetCellEnabled(Tk40StutzenColumnTyp::Dimension));
    // The fixed-diameter LUNOX connection: the LUNOX end piece; through the top chamber the
    // double-chamber automatic connection.
    EXPECT_EQ(zweiter->SVLunoxAnschlussTyp()->TypedValue(), TLunoxAnschlussTyp::catFixDurchm);
    EXPECT_NE(dynamic_cast<Tk40LunoxFlanschAbschluss*>(zweiter->AbschlussSegment()), nullptr);
    Tk40LUNOXAbstStutzen* unten = zweiter->SVKammerDurchf()->TypedValue() ? zweiter : erster;
    Tk40LUNOXAbstStutzen* oben = unten == zweiter ? erster : zweiter;
    EXPECT_NE(dynamic_cast<Tk40DoppelkammerAutoStuAnschluss*>(unten->AnschlussSegment()), nullptr);
    EXPECT_NE(dynamic_cast<Tk40LunoxAutoStuAnschluss*>(oben->AnschlussSegment()), nullptr);
    // A type the place does not offer goes back to the place's type, in automatic mode.
    ASSERT_TRUE(Change([&] { zweiter->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stMuffe); })) << Seen();
    EXPECT_EQ(zweiter->SVStutzenTyp()->TypedValue(), TStutzenTyp::stFlansch);
    EXPECT_TRUE(zweiter->SVStutzenTyp()->AutoMode());
}

TEST_F(K40FixAbstStutzen, LunoxFlangesTakePn6AndPn16OnlyAndThePressureStopsAt16Bar)
{
    Tk40VerAbschnitt* a = Lunox(TLunoxTyp::ctSULinks);
    Tk40LUNOXAbstStutzen* s = Stutzen(a, 1);
    ASSERT_NE(s, nullptr);
    struct Fall {
        double druck;
        std::vector<TNenndruckTyp> stufen;
    };
    const Fall faelle[] = {{8, {TNenndruckTyp::pn16}}, {6.5, {TNenndruckTyp::pn06, TNenndruckTyp::pn16}}, {16, {TNenndruckTyp::pn16}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.druck);
        ASSERT_TRUE(Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(f.druck); })) << Seen();
        std::vector<TNenndruckTyp> angeboten;
        for (int32_t i = 0; i < s->SVNenndruckEnum()->GetCount(); ++i)
            angeboten.push_back(s->SVNenndruckEnum()->GetTypedValue(i));
        EXPECT_EQ(angeboten, f.stufen);
        EXPECT_EQ(s->SVNenndruckEnum()->Enabled(), f.stufen.size() > 1);
    }
    // The LUNOX distributor caps its operating pressure at 16 bar and asks, so its flanges never
    // meet a pressure above PN 16 (the strict error beyond the highest stage is pinned on the
    // separator and the nozzle rules).
    dialog.Seen.clear();
    EXPECT_TRUE(Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(20); })) << Seen();
    EXPECT_TRUE(dialog.Has(u"msQuestion|Der Betriebsdruck ist auf maximal 16 bar begrenzt."_s)) << Seen();
    EXPECT_EQ(p->GetSVBetriebsdruck()->TypedValue(), 16);
    EXPECT_EQ(s->SVNenndruck()->TypedValue(), TNenndruckTyp::pn16);
}

// Up to its 16 bar the LUNOX distributor finds a flanged nozzle for each of its row flanges and
// both boiler connections: the PN 6 one up to 6.5 bar, above it the PN 16 one of the same size
// on the same cone, never a missing-part message.
TEST_F(K40FixAbstStutzen, LunoxFlangesAreFoundAtEveryPressureUpTo16Bar)
{
    Tk40VerAbschnitt* a = Lunox(TLunoxTyp::ctSURechts);
    struct Fall {
        double druck;
        TNenndruckTyp stufe;
    };
    const Fall faelle[] = {{6, TNenndruckTyp::pn06}, {6.5, TNenndruckTyp::pn06}, {7, TNenndruckTyp::pn16},
                           {10, TNenndruckTyp::pn16}, {16, TNenndruckTyp::pn16}, {6, TNenndruckTyp::pn06}};
    // What each nozzle (by its place in the lists) found per stage: the part's number, its
    // cone's number and its connection diameter. Kept as values: a link holds its part only
    // while it links it, so the part of a stage left behind is gone.
    struct Teil {
        QString nummer;
        QString konus;
        double anschluss;
    };
    std::map<int32_t, std::map<TNenndruckTyp, Teil>> teile;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.druck);
        dialog.Seen.clear();
        ASSERT_TRUE(Change([&] { p->GetSVBetriebsdruck()->SetTypedValue(f.druck); })) << Seen();
        EXPECT_FALSE(dialog.Has(u"Flanschstutzen konnte nicht ermittelt werden."_s)) << Seen();
        // The row's nozzles and the section's boiler connections that end in a LUNOX flange.
        std::vector<Tk40Stutzen*> stutzen;
        for (int32_t i = 0; i < a->GetPrimaryList()->GetStutzenCount(); ++i)
            stutzen.push_back(a->GetPrimaryList()->GetAbstStutzen(i));
        for (int32_t i = 0; i < a->GetAutoList()->GetCount(); ++i)
            stutzen.push_back(a->GetAutoList()->GetAutoStutzen(i));
        int32_t flansche = 0, kessel = 0;
        for (int32_t n = 0; n < int32_t(stutzen.size()); ++n) {
            Tk40Stutzen* s = stutzen[size_t(n)];
            auto* ende = dynamic_cast<Tk40LunoxFlanschAbschluss*>(s->AbschlussSegment());
            if (!ende)
                continue;
            ++flansche;
            kessel += dynamic_cast<Tk40LUNOXKesselanschlussAutoStutzen*>(s) ? 1 : 0;
            EXPECT_EQ(s->SVNenndruck()->TypedValue(), f.stufe);
            TBauFlanschStutzen* teil = ende->SVBauFlanschStutzenLink()->TypedObject();
            ASSERT_NE(teil, nullptr);
            EXPECT_EQ(teil->NenndruckTyp(), f.stufe) << teil->ArtikelNr().toStdString();
            EXPECT_EQ(teil->Flansch()->NenndruckTyp(), f.stufe);
            EXPECT_TRUE(teil->IsKonus());
            EXPECT_EQ(teil->DimensionID(), s->SVDimension()->TypedObject()->LinkID());
            // Not shorter than asked, and the same part whenever the stage comes back.
            EXPECT_GE(teil->GetLaenge(), s->SVSollHoehe()->TypedValue() - 2.5);
            EXPECT_DOUBLE_EQ(ende->SVIstLaenge()->TypedValue(), teil->GetLaenge());
            ASSERT_NE(teil->Konus(), nullptr);
            const Teil jetzt{teil->ArtikelNr(), teil->Konus()->ArtikelNr(), teil->GetAnschlussDurchm()};
            auto [bekannt, neu] = teile[n].try_emplace(f.stufe, jetzt);
            EXPECT_EQ(bekannt->second.nummer, jetzt.nummer);
        }
        EXPECT_EQ(flansche, 8);
        EXPECT_EQ(kessel, 2);
    }
    // Both stages stand on the same cone: the higher stage only changes the flange.
    ASSERT_EQ(teile.size(), 8u);
    for (const auto& [n, stufen] : teile) {
        SCOPED_TRACE(n);
        ASSERT_EQ(stufen.size(), 2u);
        const Teil& pn6 = stufen.at(TNenndruckTyp::pn06);
        const Teil& pn16 = stufen.at(TNenndruckTyp::pn16);
        EXPECT_NE(pn6.nummer, pn16.nummer);
        EXPECT_EQ(pn6.konus, pn16.konus);
        EXPECT_DOUBLE_EQ(pn6.anschluss, pn16.anschluss);
    }
}

TEST_F(K40FixAbstStutzen, OnFixedSpacingTheEndDistanceFollowsTheSectionEnd)
{
    Tk40VerAbschnitt* a = Lunox(TLunoxTyp::ctOben);
    Tk40PrimaryStutzenList* oben = a->GetPrimaryList();
    auto* ende = dynamic_cast<Tk40EndabstandStutzen*>(oben->GetAbstStutzen(oben->GetCount() - 1));
    ASSERT_NE(ende, nullptr);
    EXPECT_FALSE(ende->SVSollAbstand()->Enabled());
    EXPECT_TRUE(ende->SVSollAbstand()->AutoMode());
    Ik40AbschnittEnde* rechts = nullptr;
    ASSERT_TRUE(a->ValidGetAbschnittEndeIntf(nlib::TNLSide::Right, rechts));
    ASSERT_NE(rechts, nullptr);
    EXPECT_EQ(ende->SVSollAbstand()->TypedValue(), rechts->GetSVDefaultStuAbstand()->TypedValue());
}

/// A new real distributor on the demo database whose first section's top row holds threaded
/// nozzles: the one valve the catalogue has for them is a ball valve with a lever.
class K40AbstStutzenArmatur : public DemoTDBFixture, public kp7test::ModelChanges {
protected:
    void SetUp() override
    {
        modul.SetTDB(TDB());
        nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &RecordingMessageDialog::Show);
        p = modul.AddChild<ArmaturVerteiler>();
        ASSERT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul)) << Seen();
        a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(0));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(Change([&] {
            for (int32_t i = 0; i < 3; ++i)
                a->GetSVPrimaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
        })) << Seen();
        ASSERT_TRUE(Change([&] {
            for (int32_t i = 0; i < 3; ++i)
                S(i)->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stGewinde);
        })) << Seen();
    }
    void TearDown() override
    {
        nlib::SuperValueHandler().OnShowMessages = {};
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }
    nlib::TNLCustomNode* ChangeRoot() override { return &modul; }
    void BeforeChange() override { dialog.Seen.clear(); }
    std::string Seen() const { return dialog.Seen.join(u'\n').toStdString(); }
    Tk40AbstStutzen* S(int32_t i) const { return dynamic_cast<Tk40AbstStutzen*>(a->GetPrimaryList()->GetAbstStutzen(i)); }
    static Tk40SimpleArmaturSegment* Ventil(Tk40Stutzen* s) { return dynamic_cast<Tk40SimpleArmaturSegment*>(s->ArmaturSegment()); }
    /// The nozzle's only valve choice, chosen in one change.
    bool MitVentil(Tk40Stutzen* s)
    {
        Tk40SimpleArmaturSegment* v = Ventil(s);
        if (!v || v->SVArmaturNormEnum()->GetCount() != 1)
            return false;
        return Change([&] { v->SVArmaturNorm()->SetTypedObject(v->SVArmaturNormEnum()->TypedItems(0)->GetTypedObject()); });
    }

    RecordingMessageDialog dialog{RecordingMessageDialog::TForm::StateMessage, RecordingMessageDialog::TKeep::AllUpdates};
    TestModul modul;
    ArmaturVerteiler* p = nullptr;
    Tk40VerAbschnitt* a = nullptr;
};

// Two neighbouring valves keep apart by what each reaches towards the other, half its width or
// its lever where the lever is longer and points at the neighbour, plus the database's lever
// distance; the larger of that and the dimensions' minimum is the nozzle's minimum and, while
// automatic, its target. With one valve of the two the valves ask for nothing.
TEST_F(K40AbstStutzenArmatur, TwoNeighbouringValvesSumWhatTheyReachTowardsEachOtherPlusTheLeverDistance)
{
    Tk40AbstStutzen* vorher = S(0);
    Tk40AbstStutzen* stutzen = S(1);
    ASSERT_NE(Ventil(vorher), nullptr) << "the row nozzles carry the program's valve segment";
    ASSERT_NE(Ventil(stutzen), nullptr);
    ASSERT_TRUE(MitVentil(vorher)) << Seen();
    ASSERT_TRUE(MitVentil(stutzen)) << Seen();
    ASSERT_TRUE(vorher->SVArmaturExists()->TypedValue());
    ASSERT_TRUE(stutzen->SVArmaturExists()->TypedValue());
    ASSERT_EQ(stutzen->SVDimension()->TypedObject(), vorher->SVDimension()->TypedObject());
    // The catalogue's ball valve of the threaded dimension: its width and its lever.
    auto* calc = dynamic_cast<Tk40CalcArmatur*>(Ventil(stutzen)->SVCalcArmatur()->Action());
    ASSERT_NE(calc, nullptr);
    tdb40::TTDB40Armatur* kugelhahn = calc->Armatur();
    ASSERT_NE(kugelhahn, nullptr);
    ASSERT_NE(kugelhahn->Bedienelement(), nullptr);
    const double halb = kugelhahn->Breite() / 2;
    const double hebel = kugelhahn->Bedienelement()->Laenge();
    ASSERT_GT(hebel, halb) << "the lever must reach further than half the valve for the cases to tell";
    const double abstand = TDB()->Root()->ParamGrp()->ArmaturParamGrp()->AbstArmaturHebel();
    ASSERT_EQ(abstand, 20);
    const double dim = stutzen->SVMinAbstandDim()->TypedValue();

    using R = TSchaltrichtung;
    struct Fall {
        R vorher;
        R eigene;
        double summe;
    };
    const Fall faelle[] = {
        {R::LinksUnten, R::UntenRechts, halb + halb + abstand}, // both levers point away
        {R::UntenRechts, R::LinksUnten, hebel + hebel + abstand}, // both point at each other
        {R::RechtsOben, R::ObenLinks, hebel + hebel + abstand},
        {R::ObenLinks, R::RechtsOben, halb + halb + abstand},
        {R::UntenRechts, R::RechtsOben, hebel + halb + abstand},
        {R::ObenLinks, R::LinksUnten, halb + hebel + abstand},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.vorher) << " beside " << int(f.eigene));
        ASSERT_TRUE(Change([&] {
            Ventil(vorher)->SVSchaltRichtung()->SetTypedValue(f.vorher);
            Ventil(stutzen)->SVSchaltRichtung()->SetTypedValue(f.eigene);
        })) << Seen();
        EXPECT_DOUBLE_EQ(stutzen->SVMinAbstandArm()->TypedValue(), f.summe);
        EXPECT_DOUBLE_EQ(stutzen->SVMinAbstand()->TypedValue(), std::max(dim, f.summe));
        EXPECT_TRUE(stutzen->SVSollAbstand()->AutoMode());
        EXPECT_DOUBLE_EQ(stutzen->SVSollAbstand()->TypedValue(), stutzen->SVMinAbstand()->TypedValue());
        EXPECT_DOUBLE_EQ(stutzen->SVIstAbstand()->TypedValue(),
                         std::max(stutzen->SVSollAbstand()->TypedValue(), stutzen->SVAbsolutMinAbstand()->TypedValue()));
        EXPECT_DOUBLE_EQ(stutzen->SVRelX()->TypedValue(), vorher->SVRelX()->TypedValue() + stutzen->SVIstAbstand()->TypedValue());
        // The first nozzle has no neighbour on its left: no valve minimum.
        EXPECT_EQ(vorher->SVMinAbstandArm()->TypedValue(), 0);
    }
    EXPECT_TRUE(nlib::RttiPropertyVisible(stutzen, u"SVMinAbstandArm"));
    // The third nozzle has a valve segment but no valve: beside the second's valve it asks for
    // nothing.
    ASSERT_NE(Ventil(S(2)), nullptr);
    EXPECT_FALSE(S(2)->SVArmaturExists()->TypedValue());
    EXPECT_EQ(S(2)->SVMinAbstandArm()->TypedValue(), 0);
    EXPECT_FALSE(nlib::RttiPropertyVisible(S(2), u"SVMinAbstandArm"));
    // Without the predecessor's valve neither.
    ASSERT_TRUE(Change([&] { Ventil(vorher)->SVArmaturNorm()->SetTypedObject(nullptr); })) << Seen();
    EXPECT_FALSE(vorher->SVArmaturExists()->TypedValue());
    EXPECT_EQ(stutzen->SVMinAbstandArm()->TypedValue(), 0);
    EXPECT_DOUBLE_EQ(stutzen->SVMinAbstand()->TypedValue(), dim);
}

// The inspector offers a row nozzle's choices by name: the valves of its valve segment, the bend
// modes, the offered heights and spindle heights; a valve picked by its name is chosen.
TEST_F(K40AbstStutzenArmatur, TheInspectorOffersARowNozzlesChoicesByName)
{
    Tk40AbstStutzen* s = S(0);
    ASSERT_TRUE(MitVentil(s)) << Seen();
    auto namen = [](const nlib::TNLSuperValue* AEnum) {
        QStringList list;
        const auto* e = dynamic_cast<const nlib::TNLEnumSuperValue*>(AEnum);
        for (int32_t i = 0; e && i < e->GetCount(); ++i)
            list << e->GetItemName(i);
        return list;
    };
    struct Fall {
        const char16_t* property;
        const nlib::TNLSuperValue* liste;
        bool voll;
    };
    const Fall faelle[] = {
        {u"ArmaturText", Ventil(s)->SVArmaturNormEnum(), true},
        {u"SVBogenMode", s->SVBogenModeEnum(), true},
        {u"SVSollHoehe", s->SVDefaultStutzenHoeheEnum(), false},
        {u"SVSollSpindelHoehe", s->SVDefaultSpindelHoeheEnum(), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.property).toStdString());
        QStringList items{u"alt"_s};
        ASSERT_TRUE(nlib::RttiPropertyLookup(s, f.property, items));
        if (f.voll)
            EXPECT_FALSE(items.isEmpty());
        EXPECT_EQ(items, namen(f.liste));
    }
    QStringList ventile;
    ASSERT_TRUE(nlib::RttiPropertyLookup(s, u"ArmaturText", ventile));
    ASSERT_EQ(ventile.size(), 1);
    EXPECT_EQ(ventile[0], s->GetArmaturText());
    // Picked by name through the property on a nozzle without a valve yet: it is chosen.
    Tk40AbstStutzen* ohne = S(1);
    ASSERT_FALSE(ohne->SVArmaturExists()->TypedValue());
    ASSERT_TRUE(Change([&] { ohne->SetValue(u"ArmaturText"_s, nlib::TValue::FromString(ventile[0])); })) << Seen();
    EXPECT_TRUE(ohne->SVArmaturExists()->TypedValue());
    EXPECT_EQ(ohne->GetArmaturText(), ventile[0]);
    // A flange offers more valves; the list follows the nozzle.
    ASSERT_TRUE(Change([&] { ohne->SVStutzenTyp()->SetTypedValue(TStutzenTyp::stFlansch); })) << Seen();
    QStringList flanschVentile;
    ASSERT_TRUE(nlib::RttiPropertyLookup(ohne, u"ArmaturText", flanschVentile));
    EXPECT_GT(flanschVentile.size(), 1);
    EXPECT_EQ(flanschVentile, namen(Ventil(ohne)->SVArmaturNormEnum()));
    // The end-distance nozzle is no valve nozzle: it has no such hooks.
    QStringList keine{u"alt"_s};
    EXPECT_FALSE(nlib::RttiPropertyLookup(a->GetPrimaryList()->GetAbstStutzen(3), u"ArmaturText", keine));
    EXPECT_TRUE(keine.isEmpty());
}

} // namespace

NL_REGISTER_CLASS(ArmaturVerteiler, "K40AbstStutzenTest") {}
NL_REGISTER_CLASS(SpindelVerteiler, "K40AbstStutzenTest") {}

} // namespace k40::test

namespace kp7test {
void RegisterAbstStutzenTestTypes() { RegisterSamplePhase<k40::test::ArmaturVerteiler, k40::test::SpindelVerteiler>(u"K40AbstStutzenTest"); }
} // namespace kp7test
