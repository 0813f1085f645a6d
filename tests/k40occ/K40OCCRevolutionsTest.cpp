// Revolutions of outlines, faces of wires and the contour surface.

#include "K40OCCTestSupport.h"

#include <BRepPrimAPI_MakeBox.hxx>

#include <cmath>
#include <vector>

#include "k40occ/K40OCCFrame.h"

using namespace k40occtest;

namespace {

using Points = std::vector<TOCC_WirePointRec>;

// A displayable shape made here, one reference for the test.
struct Held {
    TOCC_Handle handle;
    explicit Held(TOCC_Handle h) : handle(h) {}
    ~Held()
    {
        // Handle 0 means no object, so there is no reference to give back.
        if (handle != 0)
            OCC_Standard_Transient_DecrementRefCounter(handle);
    }
};

} // namespace

TEST(K40OCCRevolutions, OutlinesRevolvedAboutY)
{
    struct Case {
        const char* name;
        Points points;
        double volume;
        Box box;
    };
    // An outline lies in the XY plane and repeats its first point to close. A point whose third
    // value is not 0 is an arc centre and no corner: in the hemisphere (0, 0, 10) is the centre of
    // the quarter arc from (10, 0) to (0, 10). Turning about Y makes the boxes reach 10 both ways
    // in X and Z.
    const Case cases[] = {
        {"cylinder", {{0, 0, 0}, {10, 0, 0}, {10, 20, 0}, {0, 20, 0}, {0, 0, 0}}, M_PI * 100 * 20,
         {-10, 0, -10, 10, 20, 10}},
        {"tube", {{5, 0, 0}, {10, 0, 0}, {10, 20, 0}, {5, 20, 0}, {5, 0, 0}},
         M_PI * (100 - 25) * 20, {-10, 0, -10, 10, 20, 10}},
        {"hemisphere", {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}, {0, 10, 0}, {0, 0, 0}},
         2.0 / 3.0 * M_PI * 1000, {-10, 0, -10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        // The count includes the repeated closing point, 5 for a rectangle.
        ASSERT_TRUE(OCC_MakeRevol(static_cast<std::int32_t>(c.points.size()), c.points.data(),
                                  r.ptr()))
            << r.message();
        const TopoDS_Shape solid = ShapeOf(r.handle());
        EXPECT_TRUE(Valid(solid));
        EXPECT_EQ(Count(solid, TopAbs_SOLID), 1);
        EXPECT_NEAR(Volume(solid), c.volume, 1e-6 * c.volume);
        ExpectBox(solid, c.box, 1e-6);
    }
}

TEST(K40OCCRevolutions, RevolFailures)
{
    const Points open = {{0, 0, 0}, {10, 0, 0}, {10, 20, 0}};
    // This outline does not return to its start either, yet the expected text is the one about the
    // centre, so that error must win over the unclosed outline.
    const Points endsOnCentre = {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}};
    struct Case {
        const char* name;
        std::int32_t count;
        const TOCC_WirePointRec* points;
        const char* message;
    };
    // A count of 0 with a good array and a null array with a count of 3 are refused alike: either
    // one is enough for "no points".
    const Case cases[] = {
        {"open outline", 3, open.data(), "the outline is not closed"},
        {"ends on a centre", 3, endsOnCentre.data(), "arc centre without an end point"},
        {"count 0", 0, open.data(), "no points"},
        {"null array", 3, nullptr, "no points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        EXPECT_FALSE(OCC_MakeRevol(c.count, c.points, r.ptr()));
        EXPECT_EQ(r.handle(), 0u);
        EXPECT_NE(r.message().find(c.message), std::string::npos) << r.message();
    }
}

TEST(K40OCCRevolutions, FaceOfASquareWire)
{
    const Points square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    Result wire;
    ASSERT_TRUE(OCC_MakeWire(5, square.data(), wire.ptr()));
    Result face;
    ASSERT_TRUE(OCC_MakeFace(wire.handle(), face.ptr())) << face.message();
    const TopoDS_Shape shape = ShapeOf(face.handle());
    EXPECT_EQ(shape.ShapeType(), TopAbs_FACE);
    EXPECT_TRUE(Valid(shape));
    EXPECT_NEAR(Area(shape), 100, 1e-9);
    ExpectBox(shape, {0, 0, 0, 10, 10, 0});
    // The wire is still held by the test alone; making the face neither keeps nor uses up a
    // reference to its handle.
    EXPECT_EQ(OCC_Standard_Transient_GetRefCount(wire.handle()), 1);
}

TEST(K40OCCRevolutions, FaceRevolOfAWireAboutZ)
{
    // The segment from (5, 0, 0) to (10, 0, 0) turned about Z sweeps the flat ring of radii 5
    // and 10: an open surface, no solid.
    const Points segment = {{5, 0, 0}, {10, 0, 0}};
    Result wire;
    ASSERT_TRUE(OCC_MakeWire(2, segment.data(), wire.ptr()));
    Result surface;
    ASSERT_TRUE(OCC_MakeFaceRevol(wire.handle(), surface.ptr())) << surface.message();
    const TopoDS_Shape shape = ShapeOf(surface.handle());
    EXPECT_EQ(Count(shape, TopAbs_SOLID), 0);
    EXPECT_EQ(Count(shape, TopAbs_FACE), 1);
    // The ring has area pi (10^2 - 5^2) = 75 pi, about 235.6.
    EXPECT_NEAR(Area(shape), M_PI * (100 - 25), 1e-6);
    EXPECT_EQ(OCC_Standard_Transient_GetRefCount(wire.handle()), 1);
}

TEST(K40OCCRevolutions, FaceExportsRefuseWhatIsNoWireAndLeaveTheRecord)
{
    TCylinderData cylinder{20, 50};
    Result solid;
    ASSERT_TRUE(OCC_MakeCylinder(&cylinder, solid.ptr()));
    Result plane;
    ASSERT_TRUE(OCC_AIS_Plan_Create(plane.ptr()));
    // A displayable object around a null shape: the handle itself is good, but there is no wire in
    // it.
    Held empty(k40occ::NewShapeHandle(TopoDS_Shape()));

    // A solid, a plane object, an empty shape and handle 0, tried with both exports, which share
    // one signature.
    for (TOCC_Handle h : {solid.handle(), plane.handle(), empty.handle, TOCC_Handle{0}}) {
        for (auto make : {&OCC_MakeFace, &OCC_MakeFaceRevol}) {
            Result r;
            r.data.Handle = 0;
            // The marker text shows whether the export writes to the record. Handles refused here
            // leave it as it was, so a caller has to go by the return value; a wire that fails
            // later, as in FaceOfAnOpenWireFails, does get a message.
            std::strcpy(r.data.Message, "as it was");
            EXPECT_FALSE(make(h, r.ptr()));
            EXPECT_EQ(r.handle(), 0u);
            EXPECT_EQ(r.message(), "as it was");
        }
    }
}

TEST(K40OCCRevolutions, FaceOfAnOpenWireFails)
{
    const Points open = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    Result wire;
    // An open outline is a valid wire, so this call succeeds and the refusal comes from
    // OCC_MakeFace.
    ASSERT_TRUE(OCC_MakeWire(3, open.data(), wire.ptr()));
    Result face;
    EXPECT_FALSE(OCC_MakeFace(wire.handle(), face.ptr()));
    EXPECT_NE(face.message().find("the outline is not closed"), std::string::npos);
}

TEST(K40OCCRevolutions, SurfaceBetweenTwoSixtyGons)
{
    TOCC_SurfaceData data{};
    const double ro = 50, ri = 30;
    // 61 points for 60 corners. The remainder i % 60 gives the last point exactly the angle of the
    // first; with 2 pi itself, rounding in sin would leave Y slightly off 0.
    for (int i = 0; i <= 60; ++i) {
        const double a = 2 * M_PI * (i % 60) / 60;
        data.OuterContour[i] = {ro * std::cos(a), ro * std::sin(a), 0};
        data.InnerContour[i] = {ri * std::cos(-a), ri * std::sin(-a), 0}; // the other sense
    }
    Result r;
    ASSERT_TRUE(OCC_MakeSurface(&data, r.ptr())) << r.message();
    const TopoDS_Shape solid = ShapeOf(r.handle());
    EXPECT_TRUE(Valid(solid));
    EXPECT_EQ(Count(solid, TopAbs_SOLID), 1);
    // 60 outer sides, 60 inner sides, top and bottom.
    EXPECT_EQ(Count(solid, TopAbs_FACE), 122);
    // A regular n-gon of circumradius r has area n/2 r^2 sin(2 pi / n).
    const double ring = 30 * (ro * ro - ri * ri) * std::sin(2 * M_PI / 60);
    EXPECT_NEAR(Volume(solid), ring * 10, 1e-6);
    const Box b = ExactBox(solid);
    EXPECT_NEAR(b.zmin, 0, Tol);
    EXPECT_NEAR(b.zmax, 10, Tol);

    // The last outer point is now (50, 1) and the first (50, 0); the inner contour is still
    // closed.
    data.OuterContour[60] = {ro, 1, 0}; // not closed any more
    Result open;
    EXPECT_FALSE(OCC_MakeSurface(&data, open.ptr()));
    EXPECT_FALSE(open.message().empty());
}
