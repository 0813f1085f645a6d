// Reducers, tees and the straight and conical intermediate pipes.

#include "tdb40/bauteil/RohrformteilTest.h"

#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/TReducerPart.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/bauteil/TDB40BauteilRohrReduzierung.h"
#include "tdb40/bauteil/TDB40BauteilRohrZwischenrohr.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace nlib;
using std::numbers::pi;

namespace tdb40::test {
namespace {

// Checks reducers, tees and intermediate pipes: diameters along the height, volumes, outlines, 3-D
// parts, storage and legacy import. Reduzierung() and Konisch() build parts of fixed size in a
// list of the document, and the tests compare them with formulas written out again or with the
// cone and cylinder helpers. In these parts the second diameter D2 lies at height 0 and the first,
// D1, at the full length, an order the height, outline and wire checks rely on. Several tests
// change one size of a part and ask again, so the order of the lines within a test matters.
class ReduzierungTest : public RohrformteilTest {
protected:
    /// A reducer of list L: D1 114.3, D2 60.3, L 100, s 3.6.
    template<class L = TBauReduzierungKonzLinkList> auto* Reduzierung()
    {
        // New() takes the first diameter and the wall; the second end and the length follow here.
        // The return type is deduced, so one helper serves the concentric and the eccentric list.
        auto* r = New<L>(114.3, 3.6);
        r->SetDurchm2(60.3);
        r->SetLaenge(100);
        return r;
    }
    /// The conical pipe 88.9 / 60.3 x 3.2, L 300, L1 100, Lk 50.
    TBauZwischenrohrKonisch* Konisch()
    {
        auto* z = New<TBauZwischenrohrKonischLinkList>(88.9, 3.2);
        z->SetDurchm2(60.3);
        z->SetLaenge(300);
        z->SetLaenge1(100);
        // The lower straight piece is not set: it is what remains, 300 - 100 - 50 = 150.
        z->SetKonusLaenge(50);
        return z;
    }
};

TEST_F(ReduzierungTest, TheDiameterRunsLinearlyFromTheD2End)
{
    auto* r = Reduzierung();
    struct Case {
        double hoehe, durchm;
    };
    // At half the height 60.3 + (114.3 - 60.3) x 50 / 100 = 87.3. Both ends belong to the range; a
    // height outside it gives 0.
    for (const Case& c : {Case{0, 60.3}, Case{50, 87.3}, Case{100, 114.3}, Case{-1, 0}, Case{101, 0}})
        EXPECT_NEAR(r->GetDurchmBeiHoehe(c.hoehe), c.durchm, 1e-9) << c.hoehe;
    EXPECT_DOUBLE_EQ(r->GetSaegeLaenge(), 114.3);
    r->SetDurchm2(150);
    // The larger of the two diameters counts for the saw, so it is now D2.
    EXPECT_DOUBLE_EQ(r->GetSaegeLaenge(), 150);
    r->SetDurchm2(60.3);
    // Without a length there is no slope to divide by, and even height 0 answers 0.
    r->SetLaenge(0);
    for (double h : {-1.0, 0.0, 1.0})
        EXPECT_EQ(r->GetDurchmBeiHoehe(h), 0) << h;
    // The unit-wide test height asks the same.
    r->SetLaenge(100);
    r->SetTestHoehe(50);
    EXPECT_NEAR(r->TestDurchm(), 87.3, 1e-9);

    // The wall comes off both ends: 114.3 - 7.2 = 107.1 and 60.3 - 7.2 = 53.1.
    EXPECT_NEAR(r->GetLichtesVolumen(), CalcKegelstumpfVolumen(107.1, 53.1, 100), 1e-6);
    EXPECT_NEAR(r->GetMaterialVolumen(),
                CalcKegelstumpfVolumen(114.3, 60.3, 100) - CalcKegelstumpfVolumen(107.1, 53.1, 100), 1e-6);
    // Half the sum of both circumferences times the slanted side. The side rises 100 and moves
    // outwards by (114.3 - 60.3) / 2 = 27, so it is about 103.58 long.
    EXPECT_NEAR(r->GetAussenFlaeche(), pi * (114.3 + 60.3) / 2 * std::sqrt(100.0 * 100 + 27.0 * 27), 1e-6);
    EXPECT_NEAR(r->GetInnenDurchm2(), 53.1, 1e-12);
    // Setting the clear diameter stores the outer one: 50 + 2 x 3.6 = 57.2.
    r->SetInnenDurchm2(50);
    EXPECT_NEAR(r->GetDurchm2(), 57.2, 1e-12);
}

TEST_F(ReduzierungTest, TheSecondDimensionRulesWhileLinked)
{
    TRohrDimension* dn50 = Dim(50, 60.3);
    auto* r = Reduzierung();
    r->Dim2Link()->SetTypedObject(dn50);
    // The last setter wins: a diameter given by hand replaces the linked dimension.
    r->SetDurchm2(70);
    EXPECT_EQ(r->Dim2Link()->TypedObject(), nullptr) << "the setter empties the link";
    EXPECT_EQ(r->GetDurchm2(), 70);

    // A stored reducer with both the link and an own diameter: the change hook clears the
    // own one, the dimension still answers.
    {
        // With notifications off, setting the link does not run the change hook, so the own 70
        // stays beside it. The braces end the pause before the document is saved.
        TNLSuspendNotification quiet;
        r->Dim2Link()->SetTypedObject(dn50);
    }
    QTemporaryDir dir;
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"reduzierung.tdb"_s));
    TBauReduzierungKonz* back = TBauteilDB::RootOf(*loaded).TestGrp()->List<TBauReduzierungKonzLinkList>()->GetListItem(0);
    // The link takes precedence over the stored 70 after loading.
    EXPECT_DOUBLE_EQ(back->GetDurchm2(), 60.3);
    // Runs the hook by hand; the visible diameter stays the same, and the cleared 70 shows only
    // once the link is taken away.
    back->Change();
    EXPECT_DOUBLE_EQ(back->GetDurchm2(), 60.3);
    back->Dim2Link()->SetTypedObject(nullptr);
    EXPECT_EQ(back->GetDurchm2(), 0) << "the own diameter was cleared";
}

TEST_F(ReduzierungTest, KindsTitlesAndParts)
{
    FormteilPointFormat point;
    auto* konz = Reduzierung<TBauReduzierungKonzLinkList>();
    auto* exz = Reduzierung<TBauReduzierungExzLinkList>();
    EXPECT_EQ(konz->GetBauteilTyp(), Tk40BauteilTyp::Ftl_ReduzierungKonz);
    EXPECT_EQ(exz->GetBauteilTyp(), Tk40BauteilTyp::Ftl_ReduzierungExz);
    EXPECT_EQ(TBauReduzierung().GetBauteilTyp(), Tk40BauteilTyp::Ftl_Reduzierung);
    // The plain reducer answers with the title of the fixed-length tube; the two kinds derived
    // from it have titles of their own.
    EXPECT_EQ(TBauReduzierung().GetTypTitle(), u"Rohr mit Fixlänge"_s);
    // The order is D1, D2, length, wall, unlike the fixed tube, whose wall comes before the
    // length.
    EXPECT_EQ(konz->GetName(), u"4711 Reduzierung konzentrisch Ø114.30 x Ø60.30 x 100 x 3.60"_s);
    EXPECT_EQ(exz->GetName(), u"4711 Reduzierung exzentrisch Ø114.30 x Ø60.30 x 100 x 3.60"_s);
    // The casts bring both kinds to the common base class, as a braced list needs a single type.
    for (auto* r : {static_cast<TBauReduzierung*>(konz), static_cast<TBauReduzierung*>(exz)}) {
        SCOPED_TRACE(r->ClassName().toStdString());
        // No part for a size, so the 3-D view falls back to the CAD file.
        for (double size : {0.0, 100.0, 1000.0})
            EXPECT_EQ(std::unique_ptr<TOCC_Node>(r->CreatePart(size)), nullptr);
        // Starts as null because the call takes the variable itself; the view reports failure by
        // returning false.
        TOCC_Node* node = nullptr;
        EXPECT_FALSE(r->CreateGraphic3D(nullptr, node, 100.0));
        // Without an argument the reducer is built at its own length; even a size of 0 above does
        // not count as no argument.
        std::unique_ptr<TOCC_Node> part(r->CreatePart());
        auto* reducer = dynamic_cast<TReducerPart*>(part.get());
        ASSERT_NE(reducer, nullptr);
        EXPECT_EQ(reducer->GetName(), r->ShortName());
        // The top of the part is D1, the bottom D2, matching the heights used for the diameter.
        EXPECT_EQ(reducer->DiameterTop(), 114.3);
        EXPECT_EQ(reducer->DiameterBottom(), 60.3);
        EXPECT_EQ(reducer->Length(), 100);
        EXPECT_EQ(reducer->WallThickness(), 3.6);
        // True for the concentric reducer and false for the eccentric one.
        EXPECT_EQ(reducer->Coaxial(), r == konz);
    }
    EXPECT_EQ(TBauReduzierungKonzLinkList().GetName(), u"Reduzierung konzentrisch"_s);
    EXPECT_EQ(TBauReduzierungExzLinkList().GetName(), u"Reduzierung exzentrisch"_s);
    EXPECT_EQ(TBauTStueckLinkList().GetName(), u"T-Stück"_s);
}

TEST_F(ReduzierungTest, TheEccentricReducerRunsStraightOnOneSide)
{
    auto* exz = Reduzierung<TBauReduzierungExzLinkList>();
    // Half of D2 (30.15), half of D1 (57.15) and the length.
    const double m = 60.3 / 2, h = 114.3 / 2, L = 100;
    struct Case {
        TNLSight sight;
        int straight;   // index of the outer D1 point that lines up with the D2 end
        double x;       // x of the straight edge
    };
    // From behind the drawing is mirrored: the straight side moves from x = 30.15 to x = -30.15,
    // and with it from point 2 to point 7 of the outline.
    for (const Case& c : {Case{TNLSight::Front, 2, m}, Case{TNLSight::Behind, 7, -m}}) {
        SCOPED_TRACE(int(c.sight));
        std::unique_ptr<TNLGraphicGroup> g(exz->GetGraphic(c.sight, 0.0, 10));
        const std::vector<TNLPoint2d> pts = FormteilPoints(*g, 0, 0);
        ASSERT_EQ(pts.size(), 10u);
        // The D2 corner on the same side comes just before the D1 corner in the outline: 1 before
        // 2, 6 before 7.
        const int d2 = c.straight == 2 ? 1 : 6;
        EXPECT_NEAR(pts[d2].X, c.x, 1e-9);
        EXPECT_EQ(pts[d2].Y, 0);
        // Equal x at height 0 and at height L makes the edge upright.
        EXPECT_NEAR(pts[c.straight].X, c.x, 1e-9);
        EXPECT_EQ(pts[c.straight].Y, L);
        // The whole offset falls on the other side: in the front view the D1 end runs from -84.15
        // to 30.15, still 114.3 wide.
        EXPECT_NEAR(g->OuterRect().GetWidth(), 2 * h, 1e-9) << "the D1 end keeps its width";
        EXPECT_EQ(FormteilPoints(*g, 1, 0).size(), 5u);
    }
    // From the left both sides slope, as in the concentric reducer.
    auto* konz = Reduzierung();
    // The offset points along the line of sight here, so both kinds must give the same outline
    // point for point.
    for (TNLSight sight : {TNLSight::Left, TNLSight::Right}) {
        std::unique_ptr<TNLGraphicGroup> e(exz->GetGraphic(sight, 0.0, 10));
        std::unique_ptr<TNLGraphicGroup> k(konz->GetGraphic(sight, 0.0, 10));
        EXPECT_EQ(FormteilPoints(*e, 0, 0), FormteilPoints(*k, 0, 0));
        EXPECT_NEAR(FormteilPoints(*k, 0, 0)[7].X, -h, 1e-9);
    }
    // From above the D1 end lies off the axis by e = 27.
    std::unique_ptr<TNLGraphicGroup> above(exz->GetGraphic(TNLSight::Above, 0.0, 10));
    const TNLRect2d outer = FormteilSub(*above, 0)->OuterRect();
    // The offset is (114.3 - 60.3) / 2 = 27, the distance by which one side must move to stay
    // straight.
    EXPECT_NEAR((outer.Left + outer.Right) / 2, -27, 1e-6);
    EXPECT_EQ(FormteilSub(*above, 1)->Count(), 2);
    std::unique_ptr<TNLGraphicGroup> under(konz->GetGraphic(TNLSight::Under, 0.0, 10));
    // From below the shapes are divided differently: two in the first sub group and one in the
    // second.
    EXPECT_EQ(FormteilSub(*under, 0)->Count(), 2);
    EXPECT_EQ(FormteilSub(*under, 1)->Count(), 1);
    std::unique_ptr<TNLGraphicGroup> none(konz->GetGraphic(TNLSight::None, 0.0, 10));
    EXPECT_EQ(FormteilSub(*none, 0)->Count() + FormteilSub(*none, 1)->Count(), 0);
}

TEST_F(ReduzierungTest, TheTeeCountsTheBranchFromTheRunsCrown)
{
    FormteilPointFormat point;
    auto* t = New<TBauTStueckLinkList>(114.3, 3.6);
    t->SetDurchm2(60.3);
    t->SetLaenge(200);
    t->SetLaenge2(100);
    t->SetWandst2(2.9);
    EXPECT_EQ(t->GetBauteilTyp(), Tk40BauteilTyp::Ftl_TStueck);
    EXPECT_EQ(t->GetName(), u"4711 T-Stück Ø 114.30 x 3.60 x 200 - Ø60.30 x 100"_s);
    // The depth of the run's curve across the branch: for 114.3 and 60.3 it is 57.15 - 48.55 =
    // 8.6, leaving 91.4 of the 100. A branch wider than the run would make the root's argument
    // negative, so it is held at 0 and c becomes the run's radius.
    const auto c = [](double run, double branch) {
        return run / 2 - std::sqrt(std::max(0.0, run * run / 4 - branch * branch / 4));
    };
    // The clear space uses the clear diameters for the depth as well, so the shortening differs
    // from that of the outer pipe.
    const double clear = CalcZylinderVolumen(107.1, 200) + CalcZylinderVolumen(53.1, 100 - c(107.1, 53.1));
    EXPECT_NEAR(t->GetLichtesVolumen(), clear, 1e-6);
    EXPECT_NEAR(t->GetMaterialVolumen(),
                CalcZylinderVolumen(114.3, 200) + CalcZylinderVolumen(60.3, 100 - c(114.3, 60.3)) - clear, 1e-6);
    EXPECT_NEAR(t->GetAussenFlaeche(), CalcMantelFlaeche(114.3, 200) + CalcMantelFlaeche(60.3, 100 - c(114.3, 60.3)), 1e-6);

    // Equal diameters: the branch counts from the run's axis (c' = D1/2).
    t->SetDurchm2(114.3);
    // The root is 0 for equal diameters, so 57.15 comes off the branch and 42.85 remains.
    EXPECT_NEAR(t->GetAussenFlaeche(), CalcMantelFlaeche(114.3, 200) + CalcMantelFlaeche(114.3, 100 - 114.3 / 2), 1e-6);
    // A branch wider than the run has no real depth: it counts from the axis as well, and
    // nothing undefined reaches a material list.
    t->SetDurchm2(168.3);
    // All three go through the root, and a NaN in one of them would spread into any sum made from
    // it.
    for (double v : {t->GetLichtesVolumen(), t->GetMaterialVolumen(), t->GetAussenFlaeche()})
        EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_NEAR(t->GetAussenFlaeche(), CalcMantelFlaeche(114.3, 200) + CalcMantelFlaeche(168.3, 100 - 114.3 / 2), 1e-6);
    EXPECT_NEAR(t->GetLichtesVolumen(),
                CalcZylinderVolumen(107.1, 200) + CalcZylinderVolumen(161.1, 100 - 107.1 / 2), 1e-6);
    // The tee keeps the reducer's missing sized part.
    EXPECT_EQ(std::unique_ptr<TOCC_Node>(t->CreatePart(100)), nullptr);
}

TEST_F(ReduzierungTest, TheStraightIntermediatePipeIsAFixedTube)
{
    FormteilPointFormat point;
    auto* z = New<TBauZwischenrohrLinkList>(88.9, 3.2);
    z->SetLaenge(250);
    EXPECT_EQ(z->GetBauteilTyp(), Tk40BauteilTyp::Ftl_Zwischenrohr);
    // Here the length stands before the wall, again unlike the fixed tube's name.
    EXPECT_EQ(z->GetName(), u"4711 Zwischenrohr Ø88.90 x 250 x 3.20"_s);
    EXPECT_DOUBLE_EQ(z->GetMaterialVolumen(), z->GetMaterialQuerschnitt() * 250);
    EXPECT_EQ(TBauZwischenrohrLinkList().GetName(), u"Zwischenrohr"_s);
    EXPECT_EQ(TBauZwischenrohrKonischLinkList().GetName(), u"Zwischenrohr konisch"_s);
}

TEST_F(ReduzierungTest, TheConicalPipeWidensOverItsCone)
{
    FormteilPointFormat point;
    TBauZwischenrohrKonisch* z = Konisch();
    EXPECT_EQ(z->GetBauteilTyp(), Tk40BauteilTyp::Ftl_ZwischenrohrKonisch);
    EXPECT_EQ(z->GetName(), u"4711 Zwischenrohr konisch Ø88.90 x Ø60.30 x 300 x 3.20"_s);
    EXPECT_DOUBLE_EQ(z->Laenge2(), 150);
    // The wall times the slope of the cone: 3.2 x (88.9 - 60.3) / 2 / 50 = 3.2 x 0.286 = 0.9152.
    EXPECT_NEAR(z->KinkShift(), 0.9152, 1e-12);
    struct Case {
        double hoehe, durchm;
    };
    // D2 holds up to height 150, the cone runs from 150 to 200, and D1 holds from there to 300.
    // Height 175 is the middle of the cone: (60.3 + 88.9) / 2 = 74.6.
    for (const Case& c : {Case{-1, 0}, Case{0, 60.3}, Case{150, 60.3}, Case{175, 74.6}, Case{250, 88.9}, Case{300, 88.9},
                          Case{301, 0}})
        EXPECT_NEAR(z->GetDurchmBeiHoehe(c.hoehe), c.durchm, 1e-9) << c.hoehe;
    // The cone gives way when the lower piece is set: 300 - 100 - 120 = 80; the upper piece stays
    // 100.
    z->SetLaenge2(120);
    EXPECT_DOUBLE_EQ(z->KonusLaenge(), 80);
    // The outer diameter follows as 50 + 2 x 3.2 = 56.4.
    z->SetInnenDurchm2(50);
    EXPECT_DOUBLE_EQ(z->Durchm2(), 56.4);
}

TEST_F(ReduzierungTest, TheConicalPipesWeightTakesTheCone)
{
    TBauZwischenrohrKonisch* z = Konisch();
    // From bottom to top the lower pipe, the cone and the upper pipe, with the clear diameters
    // 60.3 - 6.4 = 53.9 and 88.9 - 6.4 = 82.5.
    const double clear = CalcZylinderVolumen(53.9, 150) + CalcKegelstumpfVolumen(82.5, 53.9, 50) + CalcZylinderVolumen(82.5, 100);
    EXPECT_NEAR(z->GetLichtesVolumen(), clear, 1e-6);
    EXPECT_NEAR(z->GetMaterialVolumen(),
                CalcZylinderVolumen(60.3, 150) + CalcKegelstumpfVolumen(88.9, 60.3, 50) + CalcZylinderVolumen(88.9, 100) - clear,
                1e-6);
    EXPECT_NEAR(z->GetAussenFlaeche(),
                CalcMantelFlaeche(60.3, 150) + CalcKegelstumpfMantel(88.9, 60.3, 50) + CalcMantelFlaeche(88.9, 100), 1e-6);
    // Without a change of diameter it weighs as much as the straight pipe.
    z->SetDurchm2(88.9);
    auto* gerade = New<TBauZwischenrohrLinkList>(88.9, 3.2);
    gerade->SetLaenge(300);
    EXPECT_NEAR(z->GetLichtesVolumen(), gerade->GetLichtesVolumen(), 1e-6);
    EXPECT_NEAR(z->GetMaterialVolumen(), gerade->GetMaterialVolumen(), 1e-6);
    EXPECT_NEAR(z->GetAussenFlaeche(), gerade->GetAussenFlaeche(), 1e-6);
}

TEST_F(ReduzierungTest, TheConicalPipeDrawsAndBuildsItsSection)
{
    TBauZwischenrohrKonisch* z = Konisch();
    // The shift of the kinks worked out for the same pipe in the test before.
    const double k = 0.9152;
    std::unique_ptr<TNLGraphicGroup> front(z->GetGraphic(TNLSight::Front, 0.0, 10));
    const std::vector<TNLPoint2d> outer = FormteilPoints(*front, 0, 0);
    ASSERT_EQ(outer.size(), 10u);
    // Points 2 and 3 are the outer kinks at the foot and the head of the cone.
    EXPECT_EQ(outer[2], TNLPoint2d(60.3 / 2, 150));
    EXPECT_EQ(outer[3], TNLPoint2d(88.9 / 2, 200));
    const std::vector<TNLPoint2d> inner = FormteilPoints(*front, 1, 0);
    ASSERT_EQ(inner.size(), 10u);
    // The inner kinks lie higher than the outer ones by k, at 150.9152 and 200.9152.
    EXPECT_NEAR(inner[2].Y, 150 + k, 1e-9);
    EXPECT_NEAR(inner[3].Y, 200 + k, 1e-9);
    EXPECT_NEAR(inner[3].X, (88.9 - 6.4) / 2, 1e-9);
    std::unique_ptr<TNLGraphicGroup> under(z->GetGraphic(TNLSight::Under, 0.0, 10));
    // From below the second sub group is as wide as the D2 end.
    EXPECT_NEAR(FormteilSub(*under, 1)->OuterRect().GetWidth(), 60.3, 1e-6);

    // The size passed has no effect: the wire below keeps the pipe's own heights.
    std::unique_ptr<TOCC_Node> part(z->CreatePart(1234));
    auto* revol = dynamic_cast<TOCC_RevolPart*>(part.get());
    ASSERT_NE(revol, nullptr);
    ASSERT_EQ(revol->PointCount(), 9);
    // Point 6 is the upper inner kink, at the same height as in the drawing; point 3 is the outer
    // radius there.
    EXPECT_NEAR(revol->GetWirePoint(6).Y, 200 + k, 1e-9);
    EXPECT_EQ(revol->GetWirePoint(3).X, 88.9 / 2);
    EXPECT_EQ(revol->RotA(), 90);

    // Without a cone the kinks do not shift: drawing and wire stay finite, and the diameter
    // jumps at L2.
    z->SetKonusLaenge(0);
    EXPECT_EQ(z->KinkShift(), 0);
    // The jump itself still belongs to D2; half a unit above it D1 holds.
    EXPECT_EQ(z->GetDurchmBeiHoehe(200), 60.3);
    EXPECT_EQ(z->GetDurchmBeiHoehe(200.5), 88.9);
    std::unique_ptr<TNLGraphicGroup> flat(z->GetGraphic(TNLSight::Front, 0.0, 10));
    // Looks at the outer and the inner outline, since the shift goes into the inner one.
    for (int sub : {0, 1})
        for (const TNLPoint2d& p : FormteilPoints(*flat, sub, 0))
            EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
    std::unique_ptr<TOCC_Node> flatPart(z->CreatePart());
    auto* flatRevol = dynamic_cast<TOCC_RevolPart*>(flatPart.get());
    for (int32_t i = 0; i < flatRevol->PointCount(); ++i)
        EXPECT_TRUE(std::isfinite(flatRevol->GetWirePoint(i).X) && std::isfinite(flatRevol->GetWirePoint(i).Y)) << i;
}

TEST_F(ReduzierungTest, TheImportsReadTheSecondEndAndTheBranch)
{
    QTemporaryDir dir;
    // Number 10 is a tube dimension, 11 a thread; the entries below point to them by these
    // numbers.
    const QString dims = u"<E Path=\"\\Grunddaten\\Dimensionen\\Rohr\" ID=\"10\"><Dim>50</Dim><RohrD>60,3</RohrD>"
                         u"<MinAbst>80</MinAbst><Dichtungsitz>1</Dichtungsitz><Nutbreite>8</Nutbreite><Nuttiefe>1,6</Nuttiefe>"
                         u"<MinWandstaerke>2,9</MinWandstaerke></E>\n"
                         u"<E Path=\"\\Grunddaten\\Dimensionen\\Gewinde\" ID=\"11\"><Dim>25</Dim><RohrD>33,2</RohrD>"
                         u"<MinAbst>60</MinAbst><Name>R 1</Name><D>33,249</D><D1>30,291</D1><D2>31,77</D2><P>2,309</P>"
                         u"<H1>1,479</H1></E>\n"_s;
    const QString tube = FormteilTube(u"114,3"_s, u"3,6"_s);
    // The first two entries differ only in the dimension they name for the second end. The last
    // lacks D2 and has a path of its own, so it does not disturb the good ones.
    const QString name = FormteilExport(
        dir, dims + FormteilEntry(u"\\R"_s, 1, tube + FormteilKeys({{u"H", u"100"_s}, {u"D2", u"70"_s}, {u"DimensionID2", u"10"_s}}))
                 + FormteilEntry(u"\\R"_s, 2, tube + FormteilKeys({{u"H", u"100"_s}, {u"D2", u"70"_s}, {u"DimensionID2", u"11"_s}}))
                 + FormteilEntry(u"\\T"_s, 3,
                                 tube + FormteilKeys({{u"H", u"5"_s}, {u"D2", u"60,3"_s}, {u"DimensionID2", u"0"_s},
                                                      {u"L1", u"200"_s}, {u"L2", u"100"_s}, {u"S2", u"2,9"_s}}))
                 + FormteilEntry(u"\\K"_s, 4,
                                 FormteilTube(u"88,9"_s, u"3,2"_s, 10)
                                     + FormteilKeys({{u"H", u"300"_s}, {u"D2", u"60,3"_s}, {u"Hk", u"50"_s},
                                                     {u"H1", u"100"_s}}))
                 + FormteilEntry(u"\\R2"_s, 5, tube + FormteilKeys({{u"H", u"100"_s}})));
    TTDB30ImportHandler h(&m_db.Doc(), name);
    // Must come before the parts, whose references are looked up among the dimensions already
    // read.
    m_db.Root().BasicGrp()->DimensionGrp()->TDB30Import(h);
    auto* konz = m_db.Grp().AddList<TBauReduzierungKonzLinkList>();
    h.Import(konz, u"\\R"_s);
    ASSERT_EQ(konz->GetCount(), 2);
    EXPECT_EQ(konz->GetListItem(0)->Dim2Link()->TypedObject()->Wert(), 50);
    // The entry says 70, but the linked dimension answers with its 60.3.
    EXPECT_DOUBLE_EQ(konz->GetListItem(0)->GetDurchm2(), 60.3);
    EXPECT_EQ(konz->GetListItem(0)->Laenge(), 100);
    EXPECT_EQ(konz->GetListItem(1)->Dim2Link()->TypedObject(), nullptr) << "a thread dimension links nothing";
    // With no link the diameter from the entry stays in force.
    EXPECT_EQ(konz->GetListItem(1)->GetDurchm2(), 70);

    auto* tee = m_db.Grp().AddList<TBauTStueckLinkList>();
    h.Import(tee, u"\\T"_s);
    ASSERT_EQ(tee->GetCount(), 1);
    // The entry holds H = 5 and L1 = 200, so a length of 5 would show that L1 was not read.
    EXPECT_EQ(tee->GetListItem(0)->Laenge(), 200) << "L1 overrides H";
    EXPECT_EQ(tee->GetListItem(0)->Laenge2(), 100);
    EXPECT_EQ(tee->GetListItem(0)->Wandst2(), 2.9);

    auto* kon = m_db.Grp().AddList<TBauZwischenrohrKonischLinkList>();
    h.Import(kon, u"\\K"_s);
    ASSERT_EQ(kon->GetCount(), 1);
    TBauZwischenrohrKonisch* z = kon->GetListItem(0);
    // The entry does name dimension 10 for the first end, yet the link is empty after the import.
    EXPECT_EQ(z->DimLink()->TypedObject(), nullptr) << "D read again through the setter breaks the dimension link";
    EXPECT_EQ(z->GetDurchm(), 88.9);
    EXPECT_EQ(z->Durchm2(), 60.3);
    EXPECT_EQ(z->KonusLaenge(), 50);
    EXPECT_EQ(z->Laenge1(), 100);
    EXPECT_EQ(z->Laenge(), 300);

    // A reducer without its second diameter ends the import with the handler's error.
    try {
        // The list already holds two good reducers; this import is expected to raise, so the
        // failure line must not be reached.
        h.Import(konz, u"\\R2"_s);
        ADD_FAILURE() << "a missing D2 must raise";
    } catch (const Exception& e) {
        // The message must name the field, so that an error of another kind does not count.
        EXPECT_TRUE(e.Message().contains(u"Feld \"D2\" nicht gefunden"_s)) << e.Message().toStdString();
    }
}

} // namespace
} // namespace tdb40::test
