// Tubes, cylinders and threads; the pipe bend; reducers.

#include "K40OCCTestSupport.h"

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_TextureMap.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_ShadingAspect.hxx>

#include <cmath>

using namespace k40occtest;

namespace {

// rel scales with the volume, while the box is held to an absolute 1e-6 whatever rel is.
void ExpectSolid(const TopoDS_Shape& shape, double volume, const Box& box, double rel = 1e-6)
{
    EXPECT_TRUE(Valid(shape));
    EXPECT_EQ(Count(shape, TopAbs_SOLID), 1);
    EXPECT_NEAR(Volume(shape), volume, rel * volume);
    ExpectBox(shape, box, 1e-6);
}

} // namespace

TEST(K40OCCTubes, PipeLikeSolidsOnTheZAxis)
{
    {
        SCOPED_TRACE("cylinder D20 H50");
        TCylinderData d{20, 50};
        Result r;
        ASSERT_TRUE(OCC_MakeCylinder(&d, r.ptr())) << r.message();
        ExpectSolid(ShapeOf(r.handle()), M_PI * 100 * 50, {-10, -10, 0, 10, 10, 50});
    }
    {
        SCOPED_TRACE("tube D20 L100 t2");
        TTubeData d{20, 100, 2};
        Result r;
        ASSERT_TRUE(OCC_MakeTube(&d, r.ptr())) << r.message();
        // Radii 10 and 10 - 2 = 8: pi (100 - 64) * 100 = 3600 pi.
        ExpectSolid(ShapeOf(r.handle()), 3600 * M_PI, {-10, -10, 0, 10, 10, 100});
    }
    {
        // Outer radius 10 up to Z = 70, then a cone to 8.125 at Z = 100; bore 8 throughout.
        SCOPED_TRACE("outside thread tube");
        // The taper is the loss of radius per unit of length: over a thread of 30 it takes 30 *
        // 0.0625 = 1.875 from the radius of 10.
        TOutsideThreadTubeData d{20, 100, 2, 30, 0.0625};
        Result r;
        ASSERT_TRUE(OCC_MakeOutsideThreadTube(&d, r.ptr())) << r.message();
        // Volume of a cone frustum, pi h / 3 (R^2 + R r + r^2), here about 2472.7 pi. With the
        // cylinder's 7000 pi and less the bore's 6400 pi, some 3072.7 pi remain.
        const double cone = M_PI * 30 / 3 * (100 + 10 * 8.125 + 8.125 * 8.125);
        ExpectSolid(ShapeOf(r.handle()), M_PI * 100 * 70 + cone - M_PI * 64 * 100,
                    {-10, -10, 0, 10, 10, 100});
    }
    {
        SCOPED_TRACE("outside thread tube without taper");
        // Without taper the threaded end is a plain cylinder, so the result must match the tube
        // above.
        TOutsideThreadTubeData d{20, 100, 2, 30, 0};
        Result r;
        ASSERT_TRUE(OCC_MakeOutsideThreadTube(&d, r.ptr())) << r.message();
        ExpectSolid(ShapeOf(r.handle()), 3600 * M_PI, {-10, -10, 0, 10, 10, 100});
    }
}

TEST(K40OCCTubes, DegenerateTubesFailWithTheKernelText)
{
    // No wall, then no length.
    const TTubeData tubes[] = {{20, 100, 0}, {20, 0, 2}};
    for (const TTubeData& d : tubes) {
        Result r;
        EXPECT_FALSE(OCC_MakeTube(&d, r.ptr()));
        EXPECT_EQ(r.handle(), 0u);
        EXPECT_FALSE(r.message().empty());
    }
    // No wall, no threaded length, and a thread as long as the tube, which leaves no straight part
    // before the cone.
    const TOutsideThreadTubeData threads[] = {{20, 100, 0, 30, 0.0625}, {20, 100, 2, 0, 0.0625},
                                              {20, 100, 2, 100, 0.0625}};
    for (const TOutsideThreadTubeData& d : threads) {
        Result r;
        EXPECT_FALSE(OCC_MakeOutsideThreadTube(&d, r.ptr()));
        EXPECT_FALSE(r.message().empty());
    }
}

TEST(K40OCCTubes, ThreadIsATexturedOpenSurface)
{
    const char* path = "/nowhere/Thread.png"; // the image is not opened while building
    struct Case {
        const char* name;
        TThreadData data;
        double endRadius;
        bool textured;
    };
    // The end radius is 10 - 30 * taper, so 8.125 for 0.0625. The surface is built in every case;
    // the texture also needs a path and a pitch above 0, and its absence is no error.
    const Case cases[] = {
        {"cone", {20, 30, 1.5, 0.0625, path}, 8.125, true},
        {"cylinder", {20, 30, 1.5, 0, path}, 10, true},
        {"pitch 0", {20, 30, 0, 0, path}, 10, false},
        {"negative pitch", {20, 30, -1.5, 0, path}, 10, false},
        {"no texture", {20, 30, 1.5, 0, nullptr}, 10, false},
        {"empty texture", {20, 30, 1.5, 0, ""}, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        ASSERT_TRUE(OCC_MakeThread(&c.data, r.ptr())) << r.message();
        AIS_Shape* object = ObjectOf(r.handle());
        const TopoDS_Shape shape = object->Shape();
        EXPECT_EQ(Count(shape, TopAbs_SOLID), 0);
        EXPECT_EQ(Count(shape, TopAbs_FACE), 1);
        // Lateral area of a cone frustum is pi (R + r) times the slant height. The cone has
        // hypot(1.875, 30) = 30.06; without taper the slant is the length 30 and the area 600 pi.
        const double slant = std::hypot(10 - c.endRadius, 30.0);
        EXPECT_NEAR(Area(shape), M_PI * (10 + c.endRadius) * slant, 1e-6);
        ExpectBox(shape, {-10, -10, 0, 10, 10, 30});
        // Mode 1 is shaded display, which a texture needs to be seen.
        EXPECT_EQ(OCC_AIS_InteractiveObject_GetDisplayMode(r.handle()), 1);
        const Handle(Prs3d_Drawer)& drawer = object->Attributes();
        // The own aspect is asked for first, because a drawer without one answers with the aspect
        // of the drawer it is linked to, which says nothing about this object.
        const bool hasTexture = drawer->HasOwnShadingAspect() &&
                                !drawer->ShadingAspect()->Aspect()->TextureMap().IsNull();
        EXPECT_EQ(hasTexture, c.textured);
        if (c.textured) {
            EXPECT_TRUE(drawer->ShadingAspect()->Aspect()->ToMapTexture());
            EXPECT_DOUBLE_EQ(object->TextureRepeatUV().X(), 1);
            // One repeat per pitch along the axis: 30 / 1.5 = 20.
            EXPECT_DOUBLE_EQ(object->TextureRepeatUV().Y(), 20);
            EXPECT_DOUBLE_EQ(object->TextureScaleUV().X(), 1);
            // The negative scale mirrors the image along the axis.
            EXPECT_DOUBLE_EQ(object->TextureScaleUV().Y(), -1);
            EXPECT_DOUBLE_EQ(object->TextureOriginUV().X(), 0);
            EXPECT_DOUBLE_EQ(object->TextureOriginUV().Y(), 0);
        }
    }
    // Length 0 leaves no surface to build, even with a good pitch and path.
    const TThreadData flat{20, 0, 1.5, 0, path};
    Result r;
    EXPECT_FALSE(OCC_MakeThread(&flat, r.ptr()));
    EXPECT_FALSE(r.message().empty());
}

TEST(K40OCCBend, BendsAlongTheirArc)
{
    struct Case {
        const char* name;
        TBendData data;
        double sweep; // angle covered by the arc, radians
        Box box;
    };
    // Ring area 36 pi; the axis runs on the circle of radius 50 about (50, 0, 0).
    const Case cases[] = {
        {"quarter", {20, 2, 50, 90}, M_PI / 2, {-10, -10, 0, 50, 10, 60}},
        {"half", {20, 2, 50, 180}, M_PI, {-10, -10, 0, 110, 10, 60}},
        // -90 degrees: the arc still turns positively about +Y, so it covers 270 degrees.
        {"minus 90", {20, 2, 50, -90}, 1.5 * M_PI, {-10, -10, -60, 110, 10, 60}},
    };
    {
        // Wall and radius alike: no bore, a bar of area 100 pi.
        const TBendData bar{20, 10, 50, 90};
        Result r;
        ASSERT_TRUE(OCC_MakeBend(&bar, r.ptr())) << r.message();
        // Area times the length of the axis, 50 * pi / 2, gives 2500 pi^2.
        EXPECT_NEAR(Volume(ShapeOf(r.handle())), 100 * M_PI * 50 * M_PI / 2, 1e-3);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        ASSERT_TRUE(OCC_MakeBend(&c.data, r.ptr())) << r.message();
        const TopoDS_Shape solid = ShapeOf(r.handle());
        EXPECT_TRUE(Valid(solid));
        EXPECT_EQ(Count(solid, TopAbs_SOLID), 1);
        // By Pappus the volume is the ring area times the path of its centre, 50 * sweep: 1800
        // pi^2 for the half turn and 2700 pi^2 for minus 90.
        EXPECT_NEAR(Volume(solid), 36 * M_PI * 50 * c.sweep, 1e-5 * Volume(solid));
        ExpectBox(solid, c.box, 1e-4);
    }
    // The quarter bend of the example: 900 pi^2.
    TBendData quarter{20, 2, 50, 90};
    Result r;
    ASSERT_TRUE(OCC_MakeBend(&quarter, r.ptr()));
    // An absolute 1e-3 on about 8883, much tighter than the relative check in the loop.
    EXPECT_NEAR(Volume(ShapeOf(r.handle())), 900 * M_PI * M_PI, 1e-3);
}

TEST(K40OCCBend, BendFailures)
{
    struct Case {
        const char* name;
        TBendData data;
        const char* message;
    };
    // Wall 12 in a radius of 10 asks for a bore of radius -2. Angles 0, 360 and -720 are whole
    // multiples of a turn, so the arc would end at its start. The diameter is judged first: the
    // row of zeros also has angle 0, and the next one would give a bore radius of -2, yet both
    // must report the missing diameter.
    const Case cases[] = {
        {"wall beyond the radius", {20, 12, 50, 90}, "gp_Circ() - radius should be positive number"},
        {"negative bend radius", {20, 2, -50, 90}, "gp_Circ() - radius should be positive number"},
        {"angle 0", {20, 2, 50, 0}, "ends where it starts"},
        {"whole turn", {20, 2, 50, 360}, "ends where it starts"},
        {"two turns back", {20, 2, 50, -720}, "ends where it starts"},
        {"no diameter", {0, 0, 0, 0}, "has no diameter"},
        {"no diameter, with wall", {0, 2, 50, 90}, "has no diameter"},
        {"no bend radius", {20, 2, 0, 90}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        EXPECT_FALSE(OCC_MakeBend(&c.data, r.ptr()));
        EXPECT_EQ(r.handle(), 0u);
        EXPECT_NE(r.message().find(c.message), std::string::npos) << r.message();
    }
}

TEST(K40OCCReducers, CoaxialAndEccentricHoldTheSameVolume)
{
    struct Case {
        const char* name;
        TReducerData data;
    };
    const Case cases[] = {
        {"bottom larger", {20, 40, 50, 2}},
        {"top larger", {40, 20, 50, 2}},
        {"equal", {30, 30, 50, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Length and wall are repeated here as constants, so a new case must also use 50 and 2.
        const double rt = c.data.DiameterTop / 2, rb = c.data.DiameterBottom / 2, l = 50, t = 2;
        const auto frustum = [l](double a, double b) { return M_PI * l / 3 * (a * a + a * b + b * b); };
        // The bore is a frustum with both radii smaller by the wall. For radii 20 and 10 the
        // brackets are 700 and 532, and 168 * 50 pi / 3 = 2800 pi; the other two cases come to the
        // same.
        const double volume = frustum(rb, rt) - frustum(rb - t, rt - t);
        const double rmax = std::max(rt, rb);

        Result coaxial;
        ASSERT_TRUE(OCC_MakeReducerCoaxial(&c.data, coaxial.ptr())) << coaxial.message();
        ExpectSolid(ShapeOf(coaxial.handle()), volume, {-rmax, -rmax, 0, rmax, rmax, l});

        // Each cross-section is the coaxial one shifted: Cavalieri keeps the volume. The ends
        // are flush on the line X = DiameterBottom / 2.
        Result eccentric;
        ASSERT_TRUE(OCC_MakeReducerEccentric(&c.data, eccentric.ptr())) << eccentric.message();
        // Shift of the top circle's axis. Bottom 40 and top 20 give 10, so the top spans X 0 to 20
        // and ends flush with the bottom at 20.
        const double e = (c.data.DiameterBottom - c.data.DiameterTop) / 2;
        // A larger top reaches out further: for bottom 20 and top 40, e = -10 and the left edge is
        // at -10 - 20 = -30, not at -10.
        const double xmin = std::min(-rb, e - rt);
        const TopoDS_Shape shape = ShapeOf(eccentric.handle());
        ExpectSolid(shape, volume, {xmin, -rmax, 0, rb, rmax, l}, 1e-4);
        EXPECT_EQ(Count(shape, TopAbs_SOLID), 1);
    }
}

TEST(K40OCCReducers, ReducerFailures)
{
    // The top radius 10 is less than the wall 11 and would give -1, while the bottom still has 20
    // - 11 = 9; one bad end is enough to fail.
    const TReducerData badTop{20, 40, 50, 11};
    Result eccentric;
    EXPECT_FALSE(OCC_MakeReducerEccentric(&badTop, eccentric.ptr()));
    EXPECT_NE(eccentric.message().find("gp_Circ() - radius should be positive number"),
              std::string::npos)
        << eccentric.message();

    // Without a wall the outer and inner surfaces coincide and enclose no volume.
    const TReducerData noWall{20, 40, 50, 0};
    Result coaxial;
    EXPECT_FALSE(OCC_MakeReducerCoaxial(&noWall, coaxial.ptr()));
    EXPECT_FALSE(coaxial.message().empty());

    // The ends are alike and the length is 0, so top and bottom coincide and there is no path
    // between them.
    const TReducerData noPath{20, 20, 0, 2};
    Result flat;
    EXPECT_FALSE(OCC_MakeReducerEccentric(&noPath, flat.ptr()));
    EXPECT_FALSE(flat.message().empty());
}
