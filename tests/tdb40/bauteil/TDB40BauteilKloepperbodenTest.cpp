// The torispherical head: its contour, volumes and surface, the nozzle intersection, the
// section drawing and the revolved wire.

#include "tdb40/bauteil/BauteilTest.h"

#include "TestSupport.h"

#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TValue.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/util/Exception.h"
#include "tdb40/bauteil/TDB40BauteilKloepperboden.h"

#include <cmath>
#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace nlib;
using std::numbers::pi;

namespace tdb40::test {

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdb40bauteilkloepperbodentest {

namespace {

/// D 500, R 500, r 50, s 5, B 130: the head with R = D of the examples.
void Dimension(TBauKloepperb& k, double D = 500, double B = 130, double R = 500, double r = 50, double s = 5)
{
    k.SetDurchmesser(D);
    k.SetBreite(B);
    k.SetHauptRadius(R);
    k.SetNebenRadius(r);
    k.SetWandst(s);
}

/// The radius of the contour at axial coordinate x, from the points of the record.
double ContourRadius(const TKloepperbKoordinaten& k, double x)
{
    if (x <= k.P2.X)
        return k.Durchm / 2;
    if (x <= k.P3.X)
        return k.P4.Y + std::sqrt(std::max(0.0, k.NebenRadius * k.NebenRadius - (x - k.P4.X) * (x - k.P4.X)));
    return std::sqrt(std::max(0.0, k.HauptRadius * k.HauptRadius - (x - k.P0.X) * (x - k.P0.X)));
}

/// The enclosed volume by Simpson's rule over the contour.
double IntegratedVolume(const TKloepperbKoordinaten& k)
{
    const int n = 20000;
    const double h = k.Breite / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double y = ContourRadius(k, i * h);
        const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        sum += w * pi * y * y;
    }
    return sum * h / 3;
}

TEST(BauteilKloepperb, TheContourOfTheExampleHead)
{
    TKloepperbKoordinaten k;
    k.Calculate(500, 130, 500, 50);
    ASSERT_TRUE(k.IsValid());
    const double e = k.P2.X - (130 - 500);
    EXPECT_NEAR(e, 403.113, 1e-3);
    EXPECT_NEAR(k.P3.Y, 222.222, 1e-3);
    EXPECT_NEAR(k.HauptWinkel, 52.78, 0.01);
    EXPECT_NEAR(k.NebenWinkl, 63.61, 0.01);
    EXPECT_EQ(k.P0, TNLPoint2d(-370, 0));
    EXPECT_EQ(k.P1, TNLPoint2d(0, 250));
    EXPECT_EQ(k.P4, TNLPoint2d(k.P2.X, 200));
    EXPECT_EQ(k.P6, TNLPoint2d(k.P3.X, -k.P3.Y));
    EXPECT_EQ(k.P8, TNLPoint2d(0, -250));
    // The tangent point lies on both circles.
    EXPECT_NEAR(k.P3.Distance(k.P0), 500, 1e-9);
    EXPECT_NEAR(k.P3.Distance(k.P4), 50, 1e-9);

    // The axis meets the crown at the top, on its circle about P0.
    ASSERT_TRUE(k.CalcIntersect({0, 0}, {1, 0}));
    EXPECT_EQ(k.Ps, TNLPoint2d(130, 0));
    EXPECT_NEAR(k.Ws, 0, 1e-12);
    // A line near the rim meets the upper knuckle.
    ASSERT_TRUE(k.CalcIntersect({0, 240}, {1, 240}));
    EXPECT_NEAR(k.Ps.Distance(k.P4), 50, 1e-9);
    EXPECT_GT(k.Ps.X, k.P2.X);
    // Beyond the rim nothing is met; Ps stays.
    const TNLPoint2d before = k.Ps;
    EXPECT_FALSE(k.CalcIntersect({0, 260}, {1, 260}));
    EXPECT_EQ(k.Ps, before);

    // Both path forms run P1 .. P8 over five segments.
    EXPECT_EQ(k.GetPath().GetCount(), 5);
    EXPECT_EQ(k.GetPath().GetLastPoint(), k.P8);
    EXPECT_EQ(k.GetN6Path().GetCount(), 5);
}

TEST(BauteilKloepperb, AHeadWithoutContourIsClearedAndAnswersNothing)
{
    // (R - r)² < (D/2 - r)²: the knuckle cannot reach the crown.
    TBauKloepperb k;
    Dimension(k, 500, 130, 200, 20, 5);
    TKloepperbKoordinaten c = k.GetKoordinatenAussen();
    c.Ps = {1, 2};
    c.Calculate(500, 130, 200, 20);
    EXPECT_FALSE(c.IsValid());
    EXPECT_EQ(c.Durchm, 500);
    EXPECT_EQ(c.HauptRadius, 200);
    EXPECT_EQ(c.P3, TNLPoint2d());
    EXPECT_EQ(c.Ps, TNLPoint2d()) << "nothing is left from before";
    EXPECT_EQ(c.HauptWinkel, 0);
    EXPECT_FALSE(c.CalcIntersect({0, 0}, {1, 0}));

    EXPECT_EQ(k.GetLichtesVolumen(), 0);
    EXPECT_EQ(k.GetMaterialVolumen(), 0);
    EXPECT_EQ(k.GetAussenFlaeche(), 0);
    std::unique_ptr<TNLGraphicGroup> g(k.GetGraphic(TNLSight::Left));
    ASSERT_EQ(g->Count(), 2);
    EXPECT_EQ(dynamic_cast<TNLGraphicGroup*>(g->GetGraphic(0))->Count(), 0);
    EXPECT_EQ(dynamic_cast<TNLGraphicGroup*>(g->GetGraphic(1))->Count(), 0);
    EXPECT_EQ(k.CreatePart(0.0), nullptr);
    TNLLine2d line;
    TNLAngle angle(1.0);
    EXPECT_FALSE(k.GetIntersection(50, 100, line, angle));
    EXPECT_EQ(line, TNLLine2d(130, 0, 130, 0));
    EXPECT_EQ(double(angle), 0);
}

TEST(BauteilKloepperb, VolumesAgreeWithTheIntegratedContour)
{
    struct Case {
        double D, B, R, r, s;
    };
    const Case cases[] = {{500, 130, 500, 50, 5}, {273, 80, 250, 27, 4}, {1016, 250, 1000, 100, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.D);
        TBauKloepperb k;
        Dimension(k, c.D, c.B, c.R, c.r, c.s);
        const double outer = IntegratedVolume(k.GetKoordinatenAussen());
        const double inner = IntegratedVolume(k.GetKoordinatenInnen());
        EXPECT_NEAR(CalcKloepperbodenVolumen(c.B, c.D, c.R, c.r), outer, 0.001 * outer);
        EXPECT_NEAR(k.GetLichtesVolumen(), inner, 0.001 * inner);
        EXPECT_NEAR(k.GetMaterialVolumen(), outer - inner, 0.01 * (outer - inner));
        EXPECT_EQ(k.GetValue(u"MaterialVolumen"_s).AsType<double>(), k.GetMaterialVolumen());
    }
    // The guards: zero radii, equal radii.
    EXPECT_EQ(CalcKloepperbodenVolumen(130, 500, 0, 50), 0);
    EXPECT_EQ(CalcKloepperbodenVolumen(130, 500, 500, 0), 0);
    EXPECT_EQ(CalcKloepperbodenVolumen(130, 500, 50, 50), 0);
}

TEST(BauteilKloepperb, TheKnuckleSurfaceIsFiftyLeftEndBands)
{
    TBauKloepperb k;
    Dimension(k);
    const double R = 500, r = 50, a = 200;
    const double t = a * R / (R - r);
    const double c = std::sqrt(R * R - t * t);
    const double g = r / R * c;
    const auto bands = [&](int n) {
        double sum = 0;
        for (int i = 0; i < n; ++i)
            sum += (a + std::sqrt(r * r - (i * g / n) * (i * g / n))) * 2 * pi * g / n;
        return sum;
    };
    const double rest = 500 * pi * (130 - (R - c) - g) + 2 * pi * R * (R - c);
    EXPECT_NEAR(k.GetAussenFlaeche(), rest + bands(50), 1e-6);
    EXPECT_GT(std::fabs(k.GetAussenFlaeche() - (rest + bands(49))), 1);
    EXPECT_GT(std::fabs(k.GetAussenFlaeche() - (rest + bands(51))), 1);
}

TEST(BauteilKloepperb, TheNozzleIntersection)
{
    TBauKloepperb k;
    Dimension(k);
    const TKloepperbKoordinaten c = k.GetKoordinatenAussen();
    const double B = 130;
    TNLLine2d line;
    TNLAngle angle;
    const auto onContour = [&](const TNLPoint2d& p) {
        const double onCrown = std::fabs(p.Distance(c.P0) - 500);
        const double onKnuckle = std::min(std::fabs(p.Distance(c.P4) - 50), std::fabs(p.Distance(c.P5) - 50));
        const double onRim = std::fabs(std::fabs(p.Y) - 250);
        return std::min({onCrown, onKnuckle, onRim}) < 1e-4;
    };

    // The crown point for no nozzle.
    ASSERT_TRUE(k.GetIntersection(0, 0, line, angle));
    EXPECT_EQ(line, TNLLine2d(B, 0, B, 0));
    EXPECT_EQ(double(angle), 0);

    // Centred chords are symmetric and point along the axis, up to a nozzle as wide as the head.
    for (double d : {50.0, 200.0, 440.0, 500.0}) {
        SCOPED_TRACE(d);
        ASSERT_TRUE(k.GetIntersection(0, d, line, angle));
        EXPECT_NEAR(line.A.X, line.B.X, 1e-6);
        EXPECT_NEAR(line.A.Y, -line.B.Y, 1e-6);
        EXPECT_LT(std::fabs(line.A.Y), d / 2 + 1e-6);
        EXPECT_TRUE(onContour(line.A) && onContour(line.B));
        EXPECT_NEAR(std::fmod(angle.GetDeg() + 1e-9, 360.0), 0, 1e-6);
    }
    EXPECT_FALSE(k.GetIntersection(0, 500.01, line, angle));
    EXPECT_EQ(line, TNLLine2d(B, 0, B, 0));

    // An off-axis nozzle: the chord lies on the contour, its direction points to the crown
    // side, up for the upper half and down for the lower.
    for (double y : {150.0, -150.0, 230.0}) {
        SCOPED_TRACE(y);
        ASSERT_TRUE(k.GetIntersection(y, 30, line, angle));
        EXPECT_TRUE(onContour(line.A) && onContour(line.B));
        EXPECT_LT(line.Length(), 30 + 1e-6);
        EXPECT_NEAR((line.A.Y + line.B.Y) / 2, y, 0.1);
        const double deg = angle.GetDeg();
        if (y > 0)
            EXPECT_TRUE(deg > 0 && deg < 90) << deg;
        else
            EXPECT_TRUE(deg > 270 && deg < 360) << deg;
    }

    // A point nozzle off the axis: the direction from the crown's centre.
    ASSERT_TRUE(k.GetIntersection(100, 0, line, angle));
    EXPECT_EQ(line.A, line.B);
    EXPECT_NEAR(double(angle), std::atan2(100, line.A.X - c.P0.X), 1e-9);

    // Offsets beyond the rim are clamped.
    TNLLine2d clamped;
    TNLAngle clampedAngle;
    const bool atRim = k.GetIntersection(250, 20, clamped, clampedAngle);
    EXPECT_EQ(k.GetIntersection(4000, 20, line, angle), atRim);
    EXPECT_EQ(line, clamped);
    EXPECT_EQ(double(angle), double(clampedAngle));
}

TEST(BauteilKloepperb, TheIntersectionsErrorsReachTheCaller)
{
    TBauKloepperb k;
    Dimension(k, 500, 130, 500, 0, 5);
    TNLLine2d line;
    TNLAngle angle;
    EXPECT_EQ(kp7test::MessageOf([&] { k.GetIntersection(10, 20, line, angle); }), u"Path Error: Radius <= 0"_s);
    Dimension(k, 500, 0, 500, 50, 5);
    EXPECT_EQ(kp7test::MessageOf([&] { k.GetIntersection(10, 20, line, angle); }), u"undefined InfiniteLine"_s);
}

TEST(BauteilKloepperb, TheNozzleOffsetFromTheCrown)
{
    TBauKloepperb k;
    Dimension(k);
    EXPECT_NEAR(k.ObsoletGetStutzenOffset(0), 0, 1e-9);
    EXPECT_EQ(k.ObsoletGetStutzenOffset(499.5), 130) << "within 0.5 mm of the rim";
    EXPECT_EQ(k.ObsoletGetStutzenOffset(500), 130);
    const TNLPoint2d p = k.GetKonturPunkt(-240);
    EXPECT_NEAR(p.Distance(k.GetKoordinatenAussen().P5), 50, 1e-9);
    EXPECT_EQ(k.GetKonturPunkt(249.8), TNLPoint2d(0, 250));
    EXPECT_EQ(k.GetKonturPunkt(-249.8), TNLPoint2d(0, -250));
}

TEST(BauteilKloepperb, TitlesAndProperties)
{
    TBauKloepperb k;
    Dimension(k);
    EXPECT_EQ(k.GetBauteilTyp(), Tk40BauteilTyp::Ebo_Kloepperb);
    EXPECT_EQ(k.GetTypTitle(), u"Klöpperboden"_s);
    EXPECT_EQ(k.GetMeasurementTitle(), u"Ø 500,00 x 130,00 x 5,00 - R 500,00"_s);
    EXPECT_EQ(k.InnenDurchm(), 490);
    k.SetInnenDurchm(400);
    EXPECT_EQ(k.Durchmesser(), 410);
    const PropertyInfo* hr = TypeOf<TBauKloepperb>().FindProperty(u"HauptRadius");
    ASSERT_NE(hr, nullptr);
    EXPECT_EQ(hr->Attribute<CaptionAttribute>()->Caption(), u"Hauptradius"_s);
    EXPECT_EQ(hr->Attribute<ConditionAttribute>()->Condition(), TNLCondition::GreaterZero);
    EXPECT_EQ(TypeOf<TBauKloepperb>().FindProperty(u"InnenDurchm")->Attribute<ConditionAttribute>(), nullptr);
}

TEST(BauteilKloepperb, TheSectionDrawingPerSide)
{
    TBauKloepperb k;
    Dimension(k);
    std::unique_ptr<TNLGraphicGroup> left(k.GetGraphic(TNLSight::Left, 0.0, 7));
    ASSERT_EQ(left->Count(), 2);
    auto* material = dynamic_cast<TNLGraphicGroup*>(left->GetGraphic(0));
    auto* clear = dynamic_cast<TNLGraphicGroup*>(left->GetGraphic(1));
    EXPECT_EQ(material->BrushID(), 2);
    EXPECT_EQ(clear->BrushID(), 7);
    ASSERT_EQ(material->Count(), 1);
    ASSERT_EQ(clear->Count(), 1);
    auto* section = dynamic_cast<TNLPolygon*>(material->GetGraphic(0));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->FirstPoint(), TNLPoint2d(0, 250));
    EXPECT_EQ(section->LastPoint(), TNLPoint2d(0, 245));
    // The section reaches the crown (arcs in 2-degree steps) and keeps within the head.
    const TNLRect2d box = left->OuterRect();
    EXPECT_NEAR(box.Right, 130, 0.05);
    EXPECT_NEAR(box.Left, 0, 1e-9);

    // Above turns the section by 270 degrees: the crown points down.
    std::unique_ptr<TNLGraphicGroup> above(k.GetGraphic(TNLSight::Above));
    const TNLRect2d a = above->OuterRect();
    EXPECT_NEAR(std::min(a.Top, a.Bottom), -130, 0.05);
    std::unique_ptr<TNLGraphicGroup> right(k.GetGraphic(TNLSight::Right));
    EXPECT_NEAR(right->OuterRect().Left, -130, 0.05);

    // Front: the outer circle; Behind also the inner one in the clear space.
    std::unique_ptr<TNLGraphicGroup> front(k.GetGraphic(TNLSight::Front));
    EXPECT_EQ(dynamic_cast<TNLGraphicGroup*>(front->GetGraphic(0))->Count(), 1);
    EXPECT_EQ(dynamic_cast<TNLGraphicGroup*>(front->GetGraphic(1))->Count(), 0);
    std::unique_ptr<TNLGraphicGroup> behind(k.GetGraphic(TNLSight::Behind));
    auto* hole = dynamic_cast<TNLGraphicGroup*>(behind->GetGraphic(1));
    ASSERT_EQ(hole->Count(), 1);
    EXPECT_NEAR(hole->OuterRect().Right, 245, 1e-6);
    std::unique_ptr<TNLGraphicGroup> none(k.GetGraphic(TNLSight::None));
    EXPECT_EQ(dynamic_cast<TNLGraphicGroup*>(none->GetGraphic(0))->Count(), 0);
}

TEST(BauteilKloepperb, TheRevolvedWire)
{
    TBauKloepperb k;
    Dimension(k);
    k.SetArtikelNr(u"KB500"_s);
    std::unique_ptr<TOCC_Node> node(k.CreatePart(123.0));
    auto* part = dynamic_cast<TOCC_RevolPart*>(node.get());
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetName(), k.ShortName());
    EXPECT_EQ(part->RotA(), 90);
    ASSERT_EQ(part->PointCount(), 13);
    const TKloepperbKoordinaten o = k.GetKoordinatenAussen();
    EXPECT_EQ(part->GetWirePoint(2).R, 50);
    EXPECT_NEAR(part->GetWirePoint(3).Y, o.P3.X, 1e-9);
    EXPECT_EQ(part->GetWirePoint(4).R, 500);
    EXPECT_EQ(part->GetWirePoint(7).R, -495);
    EXPECT_EQ(part->GetWirePoint(9).R, -45);
    EXPECT_EQ(part->GetWirePoint(12).X, part->GetWirePoint(0).X);
}

} // namespace
} // namespace tdb40bauteilkloepperbodentest

} // namespace tdb40::test
