// The section consoles of a distributor on the demo database: the target count, the division
// over the candidates, the first and last positions, the stretches kept off the underside
// nozzles, and the consoles' articles and 3-D assemblies.

#include "k40/konsole/KonsoleTestSupport.h"
#include "TestSupport.h"

#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/konsole/Tk40KonsoleAbschn.h"
#include "k40/konsole/Tk40VerKonsoleGrp.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/stutzen/Tk40VerAutoStutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/math/TNLSVPoint3D.h"
#include "nlib/math/TNLSVPoint3dArray.h"
#include "nlib/math/TNLSVPosList.h"
#include "nlib/math/TNLSVRangeList.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLCustomListNode.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::test {

/// A lying distributor: its sections get the lying console kind.
class LiegendVerteiler : public KonsoleVerteiler {
    NL_OBJECT(LiegendVerteiler, KonsoleVerteiler)
public:
    using KonsoleVerteiler::KonsoleVerteiler;
    void ValidateIsLiegend(nlib::TNLSuperValue*, bool& AValid) override
    {
        GetSVIsLiegend()->SetTypedValue(true);
        AValid = true;
    }
};

NL_REGISTER_CLASS(LiegendVerteiler, "K40KonsoleAbschnTest") {}

void RegisterKonsoleAbschnTestTypes() { kp7test::RegisterSamplePhase<LiegendVerteiler>(u"K40KonsoleAbschnTest"); }

namespace {

using namespace tdb40;
using nlib::TypeOf;

std::vector<double> Werte(const nlib::TNLPosList& AList) { return AList.Positions(); }

TEST(K40KonsoleAbschnRegeln, TheTargetCountBeginsAFurtherConsoleForEveryFurtherSpacing)
{
    struct Fall {
        double Laenge, Erster, Weitere;
        int32_t Anzahl;
    };
    for (const Fall& f : {Fall{800, 800, 1000, 2}, Fall{1000, 800, 1000, 3}, Fall{1800, 800, 1000, 3},
                          Fall{1801, 800, 1000, 4}, Fall{500, 800, 1000, 2},
                          // Without a positive further spacing the count stays 2 instead of running on.
                          Fall{5000, 800, 0, 2}, Fall{5000, 800, -100, 2}}) {
        SCOPED_TRACE(f.Laenge);
        EXPECT_EQ(Tk40VerKonsoleAbschn::SollAnzahl(f.Laenge, f.Erster, f.Weitere), f.Anzahl);
    }
}

TEST(K40KonsoleAbschnRegeln, TheDivisionTakesTheCandidatesNearestToEvenShares)
{
    struct Fall {
        std::vector<double> Kandidaten;
        int32_t Anzahl;
        std::vector<double> Aufteilung;
    };
    for (const Fall& f : {
             // 500 lies 50 from 450 and 100 from 400.
             Fall{{100, 400, 450, 900}, 3, {100, 450, 900}},
             Fall{{100, 400, 450, 900}, 2, {100, 900}},
             // A tie between 400 and 600 for 500: the smaller wins.
             Fall{{0, 400, 600, 1000}, 3, {0, 400, 1000}},
             // The same candidate may serve twice.
             Fall{{0, 500, 1000}, 4, {}},
             Fall{{0, 480, 520, 1000}, 4, {0, 480, 520, 1000}},
             Fall{{0, 10, 500, 1000}, 4, {0, 500, 500, 1000}},
             // Fewer candidates than consoles: no consoles.
             Fall{{100, 900}, 3, {}},
             Fall{{}, 2, {}},
         }) {
        SCOPED_TRACE(::testing::PrintToString(f.Kandidaten));
        EXPECT_EQ(Tk40VerKonsoleAbschn::Aufteilung(f.Kandidaten, f.Anzahl), f.Aufteilung);
    }
}

class K40KonsoleAbschn : public KonsoleFixture {
protected:
    /// A single chamber of 2400 mm: top nozzles at 200, 700, 1200, 1700 and 2200.
    KonsoleVerteiler* Standard()
    {
        auto* p = Neu(TVerteilerTyp::vtEinkammer);
        TopRow(p, {200, 500, 500, 500, 500}, 200);
        EXPECT_DOUBLE_EQ(Abschnitt(p)->GetSVLaenge()->TypedValue(), 2400);
        return p;
    }
};

TEST_F(K40KonsoleAbschn, AStandingConsoleSectionPlacesItsConsolesBetweenTheTopNozzles)
{
    KonsoleVerteiler* p = Standard();
    Tk40VerKonsoleAbschn* k = KonsoleAbschn(p);
    ASSERT_NE(dynamic_cast<Tk40StandardVerKonsoleAbschn*>(k), nullptr);
    // The second nozzle stands 500 from the first, beyond the 400 of an outer nozzle: the
    // first console stands between them, the last between the last two.
    EXPECT_EQ(k->SVFirstPosKind()->TypedValue(), TKonsolePosKind::Mid);
    EXPECT_EQ(k->SVLastPosKind()->TypedValue(), TKonsolePosKind::Mid);
    EXPECT_DOUBLE_EQ(k->SVFirstPos()->TypedValue(), 450);
    EXPECT_DOUBLE_EQ(k->SVLastPos()->TypedValue(), 1950);
    // The mount of 100 keeps its half inside the chamber's ends; the chamber's drain on the
    // underside near the left end keeps the consoles clear by its diameter and the keep-out
    // width, and its range swallows the left end of the stretch.
    struct Unten {
        std::vector<Ik40Stutzen*> Stutzen;
        void Call(Ik40Stutzen* s, bool&)
        {
            if (s->GetSVVerteilerSeite()->TypedValue() == nlib::TNLSide::Under)
                Stutzen.push_back(s);
        }
    } unten;
    Abschnitt(p)->IterateStutzenIntf(Tk40StutzenIntfMethod(&unten, &Unten::Call));
    ASSERT_EQ(unten.Stutzen.size(), 1u);
    Ik40Stutzen* entleerung = unten.Stutzen[0];
    ASSERT_NE(dynamic_cast<Tk40VerEntleerungAutoStutzen*>(entleerung), nullptr);
    const double w = 2 * Grp(p)->GetSVSicherheitsabstand()->TypedValue() + Grp(p)->GetSVAufnahmeBreite()->TypedValue();
    const double halb = (entleerung->GetSVMaxDurchm()->TypedValue() + w) / 2;
    const double x = entleerung->GetSVAbsLoc()->TypedValue().X;
    ASSERT_LT(x - halb, 50);
    const nlib::TNLRangeList erlaubt = k->SVAllowedRangeList()->TypedValue();
    ASSERT_EQ(erlaubt.GetCount(), 1);
    EXPECT_DOUBLE_EQ(erlaubt.GetLeft(0), x + halb);
    EXPECT_DOUBLE_EQ(erlaubt.GetRight(0), 2350);
    // Under and between the top nozzles, strictly inside the first and last position.
    EXPECT_EQ(Werte(k->SVPossiblePos()->TypedValue()), (std::vector<double>{450, 700, 950, 1200, 1450, 1700, 1950}));
    // 2400 less the first 1500 begins one further spacing of 1200.
    EXPECT_EQ(k->SVSollAnzahl()->TypedValue(), 3);
    EXPECT_EQ(Werte(k->SVAufteilung()->TypedValue()), (std::vector<double>{450, 1200, 1950}));
    EXPECT_EQ(k->SVIstAnzahl()->TypedValue(), 3);
    const nlib::TNLPoint3dArray punkte = k->SVPos3DArray()->TypedValue();
    ASSERT_EQ(punkte.Length(), 3);
    EXPECT_DOUBLE_EQ(punkte[1].X, 1200);
    EXPECT_EQ(Abschnitt(p)->GetKonsoleAnzahl(), 3);

    // Each console hands in its mount through the console group: three of the standing
    // console's mount.
    Tk40VerKonsoleGrp* grp = Grp(p);
    auto* stand = dynamic_cast<TBauStandKonsole*>(grp->BauKonsole());
    ASSERT_NE(stand, nullptr);
    RecordingArtikelHandler handler;
    static_cast<Ik40NodeArtikel*>(k)->FillArtikelData(&handler);
    // The square chamber stands on no round-tube mount: the handler is handed none for it.
    EXPECT_EQ(handler.Calls.join(u'|').toStdString(), "AddArtikel(part, 3, Konsolen-Gruppe, 0)|AddArtikel(nil, 3, Konsolen-Gruppe, 0)");
}

TEST_F(K40KonsoleAbschn, ACandidateWithinTheToleranceOfTheFirstPositionIsDropped)
{
    KonsoleVerteiler* p = Standard();
    Tk40VerKonsoleAbschn* k = KonsoleAbschn(p);
    ASSERT_TRUE(Change([&] { k->SVFirstPos()->SetTypedValue(700 - 0.0005); })) << Seen();
    EXPECT_EQ(Werte(k->SVPossiblePos()->TypedValue()), (std::vector<double>{699.9995, 950, 1200, 1450, 1700, 1950}));
    ASSERT_TRUE(Change([&] { k->SVFirstPos()->SetTypedValue(700 - 0.002); })) << Seen();
    EXPECT_EQ(k->SVPossiblePos()->TypedValue().GetCount(), 7);
    // A division the user set stands.
    ASSERT_TRUE(Change([&] { k->SVAufteilung()->SetTypedValue(nlib::TNLPosList{800}); })) << Seen();
    EXPECT_EQ(k->SVIstAnzahl()->TypedValue(), 1);
}

TEST_F(K40KonsoleAbschn, UndersideNozzlesKeepTheConsolesAwayByTheirDiameterAndTheSafetyDistance)
{
    KonsoleVerteiler* p = Standard();
    Tk40VerAbschnitt* a = Abschnitt(p);
    // Two bottom nozzles 40 apart, under the middle top nozzle.
    ASSERT_TRUE(Change([&] {
        a->GetSVSecondaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
        a->GetSVSecondaryList()->Insert(0, &TypeOf<Tk40AbstStutzen>());
    })) << Seen();
    ASSERT_TRUE(Change([&] {
        Tk40AbstandStutzenList* row = a->GetSecondaryList();
        row->GetAbstStutzen(0)->SVSollAbstand()->SetTypedValue(1180);
        row->GetAbstStutzen(1)->SVSollAbstand()->SetTypedValue(40);
        row->GetAbstStutzen(2)->SVSollAbstand()->SetTypedValue(1180);
    })) << Seen();
    Tk40StandardVerKonsoleAbschn* k = dynamic_cast<Tk40StandardVerKonsoleAbschn*>(KonsoleAbschn(p));
    ASSERT_NE(k, nullptr);
    Tk40AbstandStutzenList* row = a->GetSecondaryList();
    const double d0 = row->GetAbstStutzen(0)->GetSVMaxDurchm()->TypedValue();
    const double d1 = row->GetAbstStutzen(1)->GetSVMaxDurchm()->TypedValue();
    ASSERT_GT(d0, 0);
    const double w = 2 * Grp(p)->GetSVSicherheitsabstand()->TypedValue() + Grp(p)->GetSVAufnahmeBreite()->TypedValue();
    // Both keep-out ranges merge into one gap of the allowed stretch.
    const nlib::TNLRangeList erlaubt = k->SVAllowedRangeList()->TypedValue();
    ASSERT_EQ(erlaubt.GetCount(), 2);
    EXPECT_DOUBLE_EQ(erlaubt.GetRight(0), 1180 - (d0 + w) / 2);
    EXPECT_DOUBLE_EQ(erlaubt.GetLeft(1), 1220 + (d1 + w) / 2);
    // The candidate under the middle nozzle falls into the gap; 950 and 1450 tie for the
    // middle console, and the smaller one is taken.
    EXPECT_EQ(Werte(k->SVPossiblePos()->TypedValue()), (std::vector<double>{450, 700, 950, 1450, 1700, 1950}));
    EXPECT_EQ(Werte(k->SVAufteilung()->TypedValue()), (std::vector<double>{450, 950, 1950}));
}

TEST_F(K40KonsoleAbschn, ALyingDistributorGetsNoConsolePositions)
{
    auto* p = modul.AddChild<LiegendVerteiler>();
    ASSERT_TRUE(nlib::TNLSuperValue::UpdateAll(&modul)) << Seen();
    ASSERT_TRUE(Change([&] { p->GetSVVerteilerTyp()->SetTypedValue(TVerteilerTyp::vtEinkammer); })) << Seen();
    TopRow(p, {200, 500, 500, 500, 500}, 200);
    Tk40VerKonsoleAbschn* k = KonsoleAbschn(p);
    ASSERT_NE(dynamic_cast<Tk40LiegendVerKonsoleAbschn*>(k), nullptr);
    EXPECT_EQ(k->SVPossiblePos()->TypedValue().GetCount(), 0);
    EXPECT_EQ(k->SVAufteilung()->TypedValue().GetCount(), 0);
    EXPECT_EQ(k->SVIstAnzahl()->TypedValue(), 0);
    RecordingArtikelHandler handler;
    static_cast<Ik40NodeArtikel*>(k)->FillArtikelData(&handler);
    EXPECT_EQ(handler.Calls.join(u'|').toStdString(), "AddArtikel(part, 0, Konsolen-Gruppe, 0)|AddArtikel(nil, 0, Konsolen-Gruppe, 0)");
}

TEST_F(K40KonsoleAbschn, EachConsoleIsBuiltInItsOwnAssemblyAtItsPosition)
{
    KonsoleVerteiler* p = Standard();
    Tk40VerKonsoleAbschn* k = KonsoleAbschn(p);
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    k->MakeGraphic3D(data);
    nlib::TOCC_Assembly* root = data.CurAssembly();
    ASSERT_EQ(root->GetCount(), 1);
    auto* konsole = dynamic_cast<nlib::TOCC_Assembly*>(root->GetItem(0));
    ASSERT_NE(konsole, nullptr);
    EXPECT_EQ(konsole->GetName(), u"Konsole"_s);
    ASSERT_EQ(konsole->GetCount(), 3);
    const nlib::TNLPoint3dArray punkte = k->SVPos3DArray()->TypedValue();
    for (int32_t i = 0; i < 3; ++i) {
        auto* eine = dynamic_cast<nlib::TOCC_Assembly*>(konsole->GetItem(i));
        ASSERT_NE(eine, nullptr);
        EXPECT_EQ(eine->GetName(), u"Konsole %1"_s.arg(i + 1));
        EXPECT_DOUBLE_EQ(eine->PosX(), punkte[i].X);
        EXPECT_DOUBLE_EQ(eine->PosZ(), punkte[i].Z);
        // The mount; the demo catalogue's standing console brings no solid of its own.
        ASSERT_EQ(eine->GetCount(), 1);
        EXPECT_EQ(eine->GetItem(0)->GetName(), Grp(p)->GetSVAufnahmeLink()->TypedObject()->ShortName());
    }
}

TEST_F(K40KonsoleAbschn, TheFrontViewPlacesEveryConsoleAndChainsTheirPositions)
{
    KonsoleVerteiler* p = Standard();
    Tk40VerKonsoleAbschn* k = KonsoleAbschn(p);
    nlib::TNLGraphicGroup konsole;
    nlib::TNLGraphicGroup masse;
    Tk40GraphicData2D data;
    data.Sight = nlib::TNLSight::Front;
    data.Konsole = &konsole;
    data.Measure = &masse;
    data.Parts = {Tk40GraphicPart::Konsole, Tk40GraphicPart::KonAufnahme, Tk40GraphicPart::KonKette};
    k->MakeGraphic2D(data);
    // One drawn layer per console (the measure layers stay empty), each moved to its position.
    data.DeleteEmpty();
    ASSERT_EQ(konsole.Count(), 3);
    const std::vector<double> xs{450, 1200, 1950};
    for (int32_t i = 0; i < 3; ++i) {
        auto* g = dynamic_cast<nlib::TNLGraphicGroup*>(konsole.GetGraphic(i));
        ASSERT_NE(g, nullptr);
        const nlib::TNLRect2d r = g->OuterRect();
        EXPECT_NEAR((r.Left + r.Right) / 2, xs[size_t(i)], 1e-6);
    }
    // The chain: from the section's start to each console, then on to the section's end.
    std::vector<std::pair<double, double>> kette;
    std::function<void(nlib::TNLGraphicGroup*)> walk = [&](nlib::TNLGraphicGroup* g) {
        for (int32_t i = 0; i < g->Count(); ++i) {
            nlib::TNLGraphicElement* e = g->GetGraphic(i);
            if (auto* m = dynamic_cast<nlib::TNLMeasure*>(e))
                kette.emplace_back(std::min(m->PointA().X, m->PointB().X), std::max(m->PointA().X, m->PointB().X));
            else if (auto* sub = dynamic_cast<nlib::TNLGraphicGroup*>(e))
                walk(sub);
        }
    };
    walk(&masse);
    std::sort(kette.begin(), kette.end());
    EXPECT_EQ(kette, (std::vector<std::pair<double, double>>{{0, 450}, {450, 1200}, {1200, 1950}, {1950, 2400}}));
}

} // namespace
} // namespace k40::test
