// The flat-domed head: height, contour, volumes and surface, nozzle intersection, drawing and
// revolved wire.

#include "tdb40/bauteil/BauteilTest.h"

#include "TestSupport.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/util/Exception.h"
#include "tdb40/bauteil/TDB40BauteilFlachgewoelbt.h"

#include <cmath>
#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace nlib;
using std::numbers::pi;

namespace tdb40::test {

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdb40bauteilflachgewoelbttest {

namespace {

void Dimension(TBauFlachgew& k, double D = 500, double R = 500, double s = 10)
{
    k.SetDurchmesser(D);
    k.SetRadius(R);
    k.SetWandst(s);
}

/// The shell's volume by Simpson's rule: the solid of the outer contour (rim cone, then the
/// sphere) less the inner cap, both cut by the rim plane.
double IntegratedMaterial(const TBauFlachgew& k)
{
    const TFlachgewKoordinaten c = k.GetKoordinaten();
    const double B = k.Breite(), R = k.Radius(), s = k.Wandst();
    const auto outer = [&](double x) {
        if (x <= c.P1.X)
            return c.P2.Y + (c.P1.Y - c.P2.Y) * x / c.P1.X;
        return std::sqrt(std::max(0.0, R * R - (x - c.P0.X) * (x - c.P0.X)));
    };
    const auto inner = [&](double x) {
        return x > B - s ? 0.0 : std::sqrt(std::max(0.0, (R - s) * (R - s) - (x - c.P0.X) * (x - c.P0.X)));
    };
    const int n = 40000;
    const double h = B / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double x = i * h, yo = outer(x), yi = inner(x);
        sum += ((i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2)) * pi * (yo * yo - yi * yi);
    }
    return sum * h / 3;
}

TEST(BauteilFlachgew, HeightAndContour)
{
    TBauFlachgew k;
    Dimension(k);
    EXPECT_NEAR(k.Breite(), 75.65, 0.005);
    // Through the round-tube head's base, which the calculations and the stand height read, the
    // head reaches as far as its computed height, not its unused stored width.
    const TBauCustomRundrohrEBO& basis = k;
    EXPECT_EQ(basis.Tiefe(), k.Breite());
    const TFlachgewKoordinaten c = k.GetKoordinaten();
    EXPECT_NEAR(c.P2.Y, 245, 1e-9);
    EXPECT_NEAR(c.Winkel, 60, 1e-9);
    EXPECT_NEAR(c.P1.X, 10 * 433.0127 / 500, 1e-4);
    EXPECT_EQ(c.P4, TNLPoint2d(c.P1.X, -250));
    EXPECT_EQ(c.P3, TNLPoint2d(0, -245));
    EXPECT_NEAR(c.P0.X, k.Breite() - 500, 1e-9);
    // The rim edge lies on the ray from the centre.
    EXPECT_NEAR((c.P1.Y - c.P2.Y) * (c.P2.X - c.P0.X), (c.P1.X - c.P2.X) * (c.P2.Y - c.P0.Y), 1e-9);

    // A hemisphere.
    Dimension(k, 500, 250, 10);
    EXPECT_NEAR(k.Breite(), 250, 1e-9);
    const TFlachgewKoordinaten h = k.GetKoordinaten();
    EXPECT_NEAR(h.Winkel, 180, 1e-9);
    EXPECT_EQ(h.P1, TNLPoint2d(0, 250));
    EXPECT_NEAR(k.GetMaterialVolumen(), 2 * pi / 3 * (250.0 * 250 * 250 - 240.0 * 240 * 240), 1e-3);
    EXPECT_NEAR(k.GetAussenFlaeche(), 2 * pi * 250 * 250, 1e-6);
}

TEST(BauteilFlachgew, ARadiusBelowHalfTheDiameterRaisesButTheTitleWritesZero)
{
    TBauFlachgew k;
    Dimension(k, 500, 200, 10);
    const QString message = u"Radius muss min halber Durchmesser betragen!"_s;
    EXPECT_EQ(kp7test::MessageOf([&] { (void)k.Breite(); }), message);
    TNLLine2d line;
    TNLAngle angle;
    EXPECT_EQ(kp7test::MessageOf([&] { k.GetIntersection(0, 10, line, angle); }), message);
    EXPECT_EQ(kp7test::MessageOf([&] { delete k.GetGraphic(TNLSight::Left); }), message);
    EXPECT_EQ(kp7test::MessageOf([&] { delete k.CreatePart(0.0); }), message);
    EXPECT_EQ(k.GetMeasurementTitle(), u"Ø 500,00 x 0,00 x 10,00 - R 200,00"_s);
    EXPECT_EQ(k.GetTypTitle(), u"Flachgew. Boden"_s);
    EXPECT_EQ(k.GetBauteilTyp(), Tk40BauteilTyp::Ebo_Flachgew);
    EXPECT_EQ(k.ObsoletGetStutzenOffset(400), 0);
}

TEST(BauteilFlachgew, VolumesAndSurface)
{
    struct Case {
        double D, R, s;
    };
    for (const Case& c : {Case{500, 500, 10}, Case{273, 300, 5}, Case{800, 1200, 8}}) {
        SCOPED_TRACE(c.D);
        TBauFlachgew k;
        Dimension(k, c.D, c.R, c.s);
        const double material = IntegratedMaterial(k);
        EXPECT_NEAR(k.GetMaterialVolumen(), material, 0.001 * material);
        const double rho = c.R - c.s;
        const double a = c.D / 2, b = std::sqrt(c.R * c.R - a * a);
        EXPECT_NEAR(k.GetAussenFlaeche(), 2 * pi * c.R * (c.R - b), 1e-6);
        // The clear volume: the inner sphere's cap above the rim plane.
        const double capH = k.Breite() - c.s;
        EXPECT_NEAR(k.GetLichtesVolumen(), pi / 3 * capH * capH * (3 * rho - capH), 1e-6 * k.GetLichtesVolumen());
    }
}

TEST(BauteilFlachgew, TheNozzleIntersection)
{
    TBauFlachgew k;
    Dimension(k);
    const double B = k.Breite();
    const TFlachgewKoordinaten c = k.GetKoordinaten();
    TNLLine2d line;
    TNLAngle angle;
    ASSERT_TRUE(k.GetIntersection(0, 0, line, angle));
    EXPECT_EQ(line, TNLLine2d(B, 0, B, 0));

    for (double d : {60.0, 300.0, 500.0}) {
        SCOPED_TRACE(d);
        ASSERT_TRUE(k.GetIntersection(0, d, line, angle));
        EXPECT_NEAR(line.A.X, line.B.X, 1e-6);
        EXPECT_NEAR(line.A.Y, -line.B.Y, 1e-6);
        EXPECT_NEAR(std::fmod(angle.GetDeg() + 1e-9, 360.0), 0, 1e-6);
    }
    EXPECT_FALSE(k.GetIntersection(0, 500.5, line, angle));
    EXPECT_EQ(line, TNLLine2d(B, 0, B, 0));

    // Off the axis: one chord of the nozzle's diameter about the point on the cap.
    ASSERT_TRUE(k.GetIntersection(120, 40, line, angle));
    const TNLPoint2d p(c.P0.X + std::sqrt(500.0 * 500 - 120.0 * 120), 120);
    EXPECT_NEAR(line.A.Distance(p), 20, 1e-6);
    EXPECT_NEAR(line.B.Distance(p), 20, 1e-6);
    EXPECT_NEAR(line.A.Distance(c.P0), 500, 1e-6);
    EXPECT_TRUE(angle.GetDeg() > 0 && angle.GetDeg() < 90) << angle.GetDeg();
    ASSERT_TRUE(k.GetIntersection(-120, 40, line, angle));
    EXPECT_TRUE(angle.GetDeg() > 270 && angle.GetDeg() < 360) << angle.GetDeg();
    // A point nozzle: the direction from the centre.
    ASSERT_TRUE(k.GetIntersection(120, 0, line, angle));
    EXPECT_EQ(line.A, p);
    EXPECT_NEAR(double(angle), std::atan2(120, p.X - c.P0.X), 1e-9);
    // A nozzle at the rim still finds its second point on the prolonged rim.
    EXPECT_TRUE(k.GetIntersection(240, 60, line, angle));
}

TEST(BauteilFlachgew, DrawingAndWire)
{
    TBauFlachgew k;
    Dimension(k);
    std::unique_ptr<TNLGraphicGroup> left(k.GetGraphic(TNLSight::Left, 0.0, 7));
    auto* material = dynamic_cast<TNLGraphicGroup*>(left->GetGraphic(0));
    auto* clear = dynamic_cast<TNLGraphicGroup*>(left->GetGraphic(1));
    ASSERT_EQ(material->Count(), 1);
    ASSERT_EQ(clear->Count(), 1);
    EXPECT_EQ(clear->BrushID(), 7);
    const TNLRect2d box = left->OuterRect();
    EXPECT_NEAR(box.Right, k.Breite(), 0.05);
    EXPECT_NEAR(std::max(box.Top, box.Bottom), 250, 0.05);
    std::unique_ptr<TNLGraphicGroup> behind(k.GetGraphic(TNLSight::Behind));
    EXPECT_NEAR(dynamic_cast<TNLGraphicGroup*>(behind->GetGraphic(1))->OuterRect().Right, 245, 1e-6);
    std::unique_ptr<TNLGraphicGroup> under(k.GetGraphic(TNLSight::Under));
    EXPECT_NEAR(std::max(under->OuterRect().Top, under->OuterRect().Bottom), k.Breite(), 0.05);

    std::unique_ptr<TOCC_Node> node(k.CreatePart(0.0));
    auto* part = dynamic_cast<TOCC_RevolPart*>(node.get());
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(part->PointCount(), 7);
    EXPECT_EQ(part->GetWirePoint(1).R, 500);
    EXPECT_EQ(part->GetWirePoint(4).R, -490);
    EXPECT_NEAR(part->GetWirePoint(5).X, 245, 1e-9);
    EXPECT_EQ(part->RotA(), 90);
}

} // namespace
} // namespace tdb40bauteilflachgewoelbttest

} // namespace tdb40::test
