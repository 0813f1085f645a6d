// Flanges and the test solid.

#include "K40OCCTestSupport.h"

#include <BRepClass3d_SolidClassifier.hxx>

#include <cmath>
#include <vector>

#include "k40occ/K40OCCOutline.h"

using namespace k40occtest;

namespace {

// Compares flanges and an extruded test solid made by the library with volumes calculated
// independently from their outlines. RevolvedVolume turns an outline of XZ corners into the volume
// of the full body, and the tests subtract the bolt holes as plain cylinders. The hole positions
// from BoltHoleCentre are checked against listed angles first; the flange tests then use the same
// function to find points that must lie outside the material. Dimensions in the outlines and in
// the input data belong together and must be changed together.
struct XZ {
    double x, z;
};

// Volume of a closed outline in the half-plane X >= 0 turned about Z: pi |sum of
// (z1 - z0)(x0^2 + x0 x1 + x1^2) / 3| over its edges.
double RevolvedVolume(const std::vector<XZ>& outline)
{
    double sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const XZ& a = outline[i];
        // The index wraps round, so the last corner joins the first and the outline need not
        // repeat its starting point.
        const XZ& b = outline[(i + 1) % outline.size()];
        // Each edge adds a signed cone frustum, without the factor pi. The edge at x = 82.5 from z
        // = 0 to 16 gives 16 * 82.5^2, and a level edge gives nothing.
        sum += (b.z - a.z) * (a.x * a.x + a.x * b.x + b.x * b.x) / 3;
    }
    return M_PI * std::fabs(sum);
}

// Tells whether a point is inside, outside or on the solid. Points within 1e-7 of a face count as
// on it, so the tests choose points well away from the faces.
TopAbs_State StateAt(const TopoDS_Shape& solid, double x, double y, double z)
{
    BRepClass3d_SolidClassifier classifier(solid, gp_Pnt(x, y, z), 1e-7);
    return classifier.State();
}

// Follows from the data 165, 18, 102 and 2: radius 165 / 2 = 82.5, total height 18, raised face of
// radius 102 / 2 = 51 and height 2. Its flank widens by 2 towards the plate, hence the corner at
// 53.
const std::vector<XZ> BlindOutline = {{0, 0}, {82.5, 0}, {82.5, 16}, {53, 16}, {51, 18}, {0, 18}};
// The neck has outer radius 60.3 / 2 = 30.15 and bore radius 30.15 - 2.9 = 27.25. It widens to 75
// / 2 = 37.5 at z = 62 - 20 = 42, where the plate begins, and the raised face starts at 62 - 2 =
// 60.
const std::vector<XZ> NeckOutline = {{27.25, 0}, {30.15, 0}, {30.15, 30}, {37.5, 42}, {82.5, 42},
                                     {82.5, 60}, {53, 60},   {51, 62},    {27.25, 62}};
constexpr double HoleArea = M_PI * 9 * 9;

} // namespace

TEST(K40OCCFlanges, BoltHolesStraddlePlusYInCutOrder)
{
    struct Case {
        std::int32_t n;
        std::vector<double> degrees;
    };
    // Hole i lies at 90 + 180 / n + i * 360 / n degrees, so +Y falls midway between the last hole
    // and the first. For n = 3 that gives 150, 270 and 390, which is 30.
    const Case cases[] = {
        {4, {135, 225, 315, 45}},
        {3, {150, 270, 30}},
        {8, {112.5, 157.5, 202.5, 247.5, 292.5, 337.5, 22.5, 67.5}},
    };
    for (const Case& c : cases) {
        for (std::int32_t i = 0; i < c.n; ++i) {
            const k40occ::Point2 p = k40occ::BoltHoleCentre(125, c.n, i);
            const double a = c.degrees[static_cast<std::size_t>(i)] * M_PI / 180;
            EXPECT_NEAR(p.x, 62.5 * std::cos(a), 1e-9) << c.n << " holes, hole " << i;
            EXPECT_NEAR(p.y, 62.5 * std::sin(a), 1e-9) << c.n << " holes, hole " << i;
        }
    }
    // The example's four holes, rounded as listed.
    const k40occ::Point2 first = k40occ::BoltHoleCentre(125, 4, 0);
    EXPECT_NEAR(first.x, -44.194, 5e-4);
    EXPECT_NEAR(first.y, 44.194, 5e-4);
}

TEST(K40OCCFlanges, BlindFlanges)
{
    struct Case {
        const char* name;
        TBlankFlangeData data;
        double volume;
    };
    // The holes reach from radius 62.5 - 9 = 53.5 to 71.5, just clear of the raised face's foot at
    // 53. They therefore cut only the 16 of the plate, or the full 18 when there is no raised
    // face.
    const Case cases[] = {
        {"raised face", {165, 18, 102, 2, 125, 18, 4},
         RevolvedVolume(BlindOutline) - 4 * HoleArea * 16},
        {"no raised face", {165, 18, 102, 0, 125, 18, 4},
         M_PI * 82.5 * 82.5 * 18 - 4 * HoleArea * 18},
        {"no holes", {165, 18, 102, 2, 125, 18, 0}, RevolvedVolume(BlindOutline)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        ASSERT_TRUE(OCC_MakeBlankFlange(&c.data, r.ptr())) << r.message();
        const TopoDS_Shape solid = ShapeOf(r.handle());
        EXPECT_TRUE(Valid(solid));
        EXPECT_EQ(Count(solid, TopAbs_SOLID), 1);
        EXPECT_NEAR(Volume(solid), c.volume, 1e-6 * c.volume);
        ExpectBox(solid, {-82.5, -82.5, 0, 82.5, 82.5, 18});
        for (std::int32_t i = 0; i < c.data.Anzahl; ++i) {
            const k40occ::Point2 p = k40occ::BoltHoleCentre(125, c.data.Anzahl, i);
            // Height 8 is the middle of the plate of 16, away from both of its faces.
            EXPECT_EQ(StateAt(solid, p.x, p.y, 8), TopAbs_OUT) << "hole " << i;
        }
        EXPECT_EQ(StateAt(solid, 0, 62.5, 8), TopAbs_IN); // never a hole on +Y
    }
}

TEST(K40OCCFlanges, WeldingNeckFlanges)
{
    TWeldingNeckFlangeData d{165, 125, 102, 75, 60.3, 62, 2, 20, 30, 2.9, 6, 18, 4};
    // The holes to be subtracted are 18 deep, the plate from z = 42 to 60. They start at radius
    // 53.5, outside both the neck and the raised face.
    const double body = RevolvedVolume(NeckOutline);
    struct Case {
        const char* name;
        double r1;
        std::int32_t holes;
        double volume;
    };
    const Case cases[] = {
        {"four holes", 6, 4, body - 4 * HoleArea * 18},
        {"R1 is not read", 0, 4, body - 4 * HoleArea * 18},
        {"no holes", 6, 0, body},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one data record, so both varying fields are set anew in every pass.
        d.R1 = c.r1;
        d.Anzahl = c.holes;
        Result r;
        ASSERT_TRUE(OCC_MakeWeldingNeckFlange(&d, r.ptr())) << r.message();
        const TopoDS_Shape solid = ShapeOf(r.handle());
        EXPECT_TRUE(Valid(solid));
        EXPECT_EQ(Count(solid, TopAbs_SOLID), 1);
        EXPECT_NEAR(Volume(solid), c.volume, 1e-6 * c.volume);
        ExpectBox(solid, {-82.5, -82.5, 0, 82.5, 82.5, 62});
        EXPECT_EQ(StateAt(solid, 0, 0, 31), TopAbs_OUT); // the bore
        for (std::int32_t i = 0; i < c.holes; ++i) {
            const k40occ::Point2 p = k40occ::BoltHoleCentre(125, c.holes, i);
            // Height 50 lies between the plate's faces at 42 and 60.
            EXPECT_EQ(StateAt(solid, p.x, p.y, 50), TopAbs_OUT) << "hole " << i;
        }
    }
    d.f1 = 0; // corners 7 and 8 coincide
    Result r;
    EXPECT_FALSE(OCC_MakeWeldingNeckFlange(&d, r.ptr()));
    EXPECT_EQ(r.handle(), 0u);
    EXPECT_FALSE(r.message().empty());
}

TEST(K40OCCTestSolid, FlanksAndArcsExtruded)
{
    // Half the outline: the rectangle W x T/4 and the circular segment of chord W, sagitta T/4.
    const double w = 50, t = 30, c = w, s = t / 4;
    // Radius from chord and sagitta: (625 + 56.25) / 15, about 45.42. The segment is then about
    // 254 and the whole outline about 1259.
    const double radius = (c * c / 4 + s * s) / (2 * s);
    const double segment =
        radius * radius * std::acos((radius - s) / radius) - (radius - s) * std::sqrt(2 * radius * s - s * s);
    const double area = 2 * (w * t / 4 + segment);
    struct Case {
        double height;
        Box box;
    };
    // A negative height extrudes downwards. The box changes sides while the volume stays that of
    // height 70.
    const Case cases[] = {{70, {-25, -15, 0, 25, 15, 70}}, {-70, {-25, -15, -70, 25, 15, 0}}};
    for (const Case& k : cases) {
        TTestSolidData d{k.height, w, t};
        Result r;
        ASSERT_TRUE(OCC_MakeTestSolid(&d, r.ptr())) << r.message();
        const TopoDS_Shape solid = ShapeOf(r.handle());
        EXPECT_TRUE(Valid(solid));
        EXPECT_EQ(Count(solid, TopAbs_FACE), 8);
        EXPECT_NEAR(Volume(solid), area * 70, 1e-6 * area * 70);
        ExpectBox(solid, k.box);
    }
    // With width 0 the outline encloses no area, so a failure with a text is expected and not an
    // empty solid.
    TTestSolidData flat{70, 0, 30};
    Result r;
    EXPECT_FALSE(OCC_MakeTestSolid(&flat, r.ptr()));
    EXPECT_FALSE(r.message().empty());
}
