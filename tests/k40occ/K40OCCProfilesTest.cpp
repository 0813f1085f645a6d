// Plates, C and U profiles, square tubes and flat steel.

#include "K40OCCTestSupport.h"

#include <cmath>

using namespace k40occtest;

namespace {

// What a rounded corner of radius r takes from a sharp one.
double Corner(double r)
{
    // The r by r square at the corner keeps a quarter disc of area pi r^2 / 4, so r = 10 takes off
    // 100 - 78.54 = 21.46.
    return r * r * (1 - M_PI / 4);
}

// The extrusion length has no field of its own: ExpectExtruded reads it from the Z range of box,
// so a wrong box also shifts the expected volume.
struct Expect {
    double area; // of the cross-section
    int faces;
    Box box;
};

// Holds for solids with one constant cross-section along Z, whose volume is area times length. The
// face count tells apart outlines that differ too little in volume to be noticed.
void ExpectExtruded(TOCC_Handle handle, const Expect& e)
{
    const TopoDS_Shape solid = ShapeOf(handle);
    EXPECT_TRUE(Valid(solid));
    EXPECT_EQ(Count(solid, TopAbs_SOLID), 1);
    EXPECT_EQ(Count(solid, TopAbs_FACE), e.faces);
    const double length = e.box.zmax - e.box.zmin;
    // The tolerance is relative: the sharp plate of 5000 x 5 = 25000 may be off by 0.025.
    EXPECT_NEAR(Volume(solid), e.area * length, 1e-6 * e.area * length);
    ExpectBox(solid, e.box);
}

// r comes by reference and is read in here, after the export called in the first argument has
// filled it.
void ExpectCircleFailure(bool ok, const Result& r)
{
    EXPECT_FALSE(ok);
    EXPECT_EQ(r.handle(), 0u);
    EXPECT_NE(r.message().find("gp_Circ() - radius should be positive number"), std::string::npos)
        << r.message();
}

} // namespace

TEST(K40OCCPlate, Plates)
{
    struct Case {
        const char* name;
        TPlateData data;
        Expect expect;
    };
    // The first three numbers are the box sizes, the next four the corner radii, then X, Y and
    // diameter of two holes. A rounded corner or a hole adds one face to the six of the box: two
    // corners make 8, one hole 7. Diameter 0 means no hole, even with a position given, as in
    // "only the second hole".
    const Case cases[] = {
        {"sharp box", {100, 50, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {5000, 6, {0, 0, 0, 100, 50, 5}}},
        {"four radii 10", {100, 50, 5, 10, 10, 10, 10, 0, 0, 0, 0, 0, 0},
         {5000 - 4 * Corner(10), 10, {0, 0, 0, 100, 50, 5}}},
        {"mixed corners", {100, 50, 5, 0, 20, 0, 5, 0, 0, 0, 0, 0, 0},
         {5000 - Corner(20) - Corner(5), 8, {0, 0, 0, 100, 50, 5}}},
        {"only the second hole", {100, 50, 5, 0, 0, 0, 0, 20, 20, 0, 70, 25, 8},
         {5000 - M_PI * 16, 7, {0, 0, 0, 100, 50, 5}}},
        {"two holes", {100, 50, 5, 0, 0, 0, 0, 20, 20, 6, 70, 25, 8},
         {5000 - M_PI * 9 - M_PI * 16, 8, {0, 0, 0, 100, 50, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        ASSERT_TRUE(OCC_MakePlate(&c.data, r.ptr())) << r.message();
        ExpectExtruded(r.handle(), c.expect);
    }
}

TEST(K40OCCPlate, PlateFailures)
{
    const TPlateData negative{100, 50, 5, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0};
    Result r;
    ExpectCircleFailure(OCC_MakePlate(&negative, r.ptr()), r);

    // a = b = 50 leave the bottom edge with no length.
    const TPlateData touching{100, 50, 5, 0, 0, 50, 50, 0, 0, 0, 0, 0, 0};
    Result t;
    EXPECT_FALSE(OCC_MakePlate(&touching, t.ptr()));
    EXPECT_FALSE(t.message().empty());
}

TEST(K40OCCProfiles, CAndUProfiles)
{
    {
        SCOPED_TRACE("C profile, equal bends");
        const TCProfileData d{1000, 40, 60, 20, 2, 4, 4};
        Result r;
        ASSERT_TRUE(OCC_MakeCProfile(&d, r.ptr())) << r.message();
        // Outer rectangle 60 x 40 less the hollow 56 x 36, whose corner radius is bend minus wall,
        // 4 - 2 = 2, less the slot of 20 through the wall of 2. Outer and inner outline have 9
        // edges apiece, as the slot splits one side; with 2 slot edges and 2 end faces that makes
        // 22.
        const double area = (2400 - 4 * Corner(4)) - (56 * 36 - 4 * Corner(2)) - 20 * 2;
        ExpectExtruded(r.handle(), {area, 22, {-30, 0, 0, 30, 40, 1000}});
    }
    {
        SCOPED_TRACE("C profile, bends 4 and 6");
        const TCProfileData d{1000, 40, 60, 20, 2, 4, 6};
        Result r;
        ASSERT_TRUE(OCC_MakeCProfile(&d, r.ptr())) << r.message();
        // Two corners take bend 4 and two take bend 6, so the inner radii are 2 and 4.
        const double area = (2400 - 2 * Corner(4) - 2 * Corner(6)) -
                            (56 * 36 - 2 * Corner(2) - 2 * Corner(4)) - 20 * 2;
        ExpectExtruded(r.handle(), {area, 22, {-30, 0, 0, 30, 40, 1000}});
    }
    {
        SCOPED_TRACE("U profile");
        const TUProfileData d{500, 50, 100, 3, 5};
        Result r;
        ASSERT_TRUE(OCC_MakeUProfile(&d, r.ptr())) << r.message();
        // The hollow is 100 - 2 * 3 = 94 wide and 50 - 3 = 47 deep, as one side is open. Faces: 5
        // outside, 5 inside, 2 tips, 2 ends.
        const double area = (5000 - 2 * Corner(5)) - (94 * 47 - 2 * Corner(2));
        ExpectExtruded(r.handle(), {area, 14, {-50, 0, 0, 50, 50, 500}});
    }
}

TEST(K40OCCProfiles, WallBeyondTheBendFails)
{
    // The inner bend radius would be 4 - 5 = -1 here and 5 - 6 = -1 for the U profile.
    const TCProfileData c{1000, 40, 60, 20, 5, 4, 4};
    Result rc;
    ExpectCircleFailure(OCC_MakeCProfile(&c, rc.ptr()), rc);
    const TUProfileData u{500, 50, 100, 6, 5};
    Result ru;
    ExpectCircleFailure(OCC_MakeUProfile(&u, ru.ptr()), ru);
}

TEST(K40OCCSquareTubes, SquareAndRectangularTubes)
{
    struct Case {
        const char* name;
        TSquareTubeData data;
        Expect expect;
    };
    // The second number is the height along Y, the third the width, centred on X = 0. Four sides
    // and four corners, outside and inside, give 16 faces, plus 2 ends.
    const Case cases[] = {
        {"square 80", {2000, 80, 80, 3, 6},
         {(6400 - 4 * Corner(6)) - (74 * 74 - 4 * Corner(3)), 18, {-40, 0, 0, 40, 80, 2000}}},
        {"rectangular 120 x 40", {1000, 40, 120, 3, 6},
         {(4800 - 4 * Corner(6)) - (114 * 34 - 4 * Corner(3)), 18, {-60, 0, 0, 60, 40, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        ASSERT_TRUE(OCC_MakeSquareTube(&c.data, r.ptr())) << r.message();
        ExpectExtruded(r.handle(), c.expect);
    }
    // Wall 6 with outer radius 3 asks for an inner radius of -3.
    const TSquareTubeData thin{2000, 80, 80, 6, 3};
    Result r;
    ExpectCircleFailure(OCC_MakeSquareTube(&thin, r.ptr()), r);
}

TEST(K40OCCSquareTubes, FlatSteel)
{
    const TFlatSteelData d{300, 50, 5};
    Result r;
    ASSERT_TRUE(OCC_MakeFlatSteel(&d, r.ptr())) << r.message();
    // The section is centred in X and starts at Y = 0, while the plate has its corner at the
    // origin.
    ExpectExtruded(r.handle(), {250, 6, {-25, 0, 0, 25, 5, 300}});
}
