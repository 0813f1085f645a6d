// Wires from point lists and prisms over them.

#include "K40OCCTestSupport.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

#include <cmath>
#include <vector>

using namespace k40occtest;

namespace {

using Points = std::vector<TOCC_WirePointRec>;

// The last record repeats the first, so the outline is closed: five records give four edges. The
// square covers 10 x 10 = 100, which is where the 500 in the prism table comes from (100 x 5).
const Points SquarePoints = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};

int Arcs(const TopoDS_Shape& wire)
{
    // Each comparison adds 1 for a circular edge and 0 for any other, so straight edges are walked
    // over but not counted.
    int n = 0;
    for (TopExp_Explorer e(wire, TopAbs_EDGE); e.More(); e.Next())
        n += BRepAdaptor_Curve(TopoDS::Edge(e.Current())).GetType() == GeomAbs_Circle;
    return n;
}

// The length of the wire's arc edges together.
double ArcLength(const TopoDS_Shape& wire)
{
    // A circle's parameter is its angle in radians, so radius times parameter range is the length.
    // The quarter arc of radius 5 gives 5 x pi/2 = 2.5 pi, the three-quarter arc 5 x 3 pi/2 = 7.5
    // pi. This tells the two arcs apart, which the edge and arc counts cannot do.
    double length = 0;
    for (TopExp_Explorer e(wire, TopAbs_EDGE); e.More(); e.Next()) {
        BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
        if (curve.GetType() == GeomAbs_Circle)
            length += curve.Circle().Radius() * std::fabs(curve.LastParameter() - curve.FirstParameter());
    }
    return length;
}

} // namespace

TEST(K40OCCWires, PointListsGiveTheirEdges)
{
    struct Case {
        const char* name;
        Points points;
        int edges, arcs;
        double arcLength;
        Box box;
    };
    // A record whose R counts as a centre adds no edge of its own; it bends the edge to the record
    // after it. Four records with one centre therefore make two edges, a line and an arc. The sign
    // of R picks the direction and its amount is the radius.
    const Case cases[] = {
        {"closed square", SquarePoints, 4, 0, 0, {0, 0, 0, 10, 10, 0}},
        // The quarter arc about (5, 5) from (5, 0) to (10, 5), counter-clockwise.
        {"quarter arc", {{0, 0, 0}, {5, 0, 0}, {5, 5, 5}, {10, 5, 0}}, 2, 1, 2.5 * M_PI,
         {0, 0, 0, 10, 5, 0}},
        // Clockwise the same points make the three-quarter arc through (0, 5) and (5, 10).
        {"three-quarter arc", {{0, 0, 0}, {5, 0, 0}, {5, 5, -5}, {10, 5, 0}}, 2, 1, 7.5 * M_PI,
         {0, 0, 0, 10, 10, 0}},
        // |R| at most 1e-6 is a vertex; 2e-6 already a centre (here of a tiny arc... refused).
        {"R 1e-6 is a vertex", {{0, 0, 0}, {10, 0, 1e-6}, {10, 10, -1e-6}}, 2, 0, 0,
         {0, 0, 0, 10, 10, 0}},
        // The R of the first record is never read.
        {"R of the first record", {{0, 0, 99}, {10, 0, 0}}, 1, 0, 0, {0, 0, 0, 10, 0, 0}},
        // Two centres in a row: the second is the end of the first arc, its R ignored.
        {"two centres", {{0, 0, 0}, {5, 0, 0}, {5, 5, 5}, {10, 5, 3}}, 2, 1, 2.5 * M_PI,
         {0, 0, 0, 10, 5, 0}},
        {"open outline", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 2, 0, 0, {0, 0, 0, 10, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        // The handle is read below only when the call succeeded; a failed row ends the test here
        // with the message of the result.
        ASSERT_TRUE(OCC_MakeWire(static_cast<std::int32_t>(c.points.size()), c.points.data(),
                                 r.ptr()))
            << r.message();
        const TopoDS_Shape wire = ShapeOf(r.handle());
        EXPECT_EQ(wire.ShapeType(), TopAbs_WIRE);
        EXPECT_EQ(Count(wire, TopAbs_EDGE), c.edges);
        EXPECT_EQ(Arcs(wire), c.arcs);
        EXPECT_NEAR(ArcLength(wire), c.arcLength, 1e-9);
        ExpectBox(wire, c.box);
        // The caller is left with exactly one reference to give back, and taking the shape out of
        // the handle has not added another.
        EXPECT_EQ(OCC_Standard_Transient_GetRefCount(r.handle()), 1);
    }
}

TEST(K40OCCWires, BadPointListsFailWithAMessage)
{
    struct Case {
        const char* name;
        std::int32_t count;
        const TOCC_WirePointRec* points;
        const char* message;
    };
    // The arc centre comes last: the record after it must not be read (ASan watches the heap).
    auto* endsOnCentre = new TOCC_WirePointRec[3]{{0, 0, 0}, {5, 0, 0}, {5, 5, 5}};
    const TOCC_WirePointRec one[] = {{0, 0, 0}};
    const TOCC_WirePointRec same[] = {{0, 0, 0}, {0, 0, 0}};
    // Both ends lie 5 away from the centre (5, 5), but R says 4, so the circle passes through
    // neither of them.
    const TOCC_WirePointRec offCircle[] = {{0, 0, 0}, {5, 0, 0}, {5, 5, 4}, {10, 5, 0}};
    const Case cases[] = {
        {"ends on a centre", 3, endsOnCentre, "arc centre without an end point"},
        {"count 0", 0, SquarePoints.data(), "no points"},
        {"negative count", -4, SquarePoints.data(), "no points"},
        {"null array", 5, nullptr, "no points"},
        {"one record", 1, one, "StdFail_NotDone"},
        {"coincident points", 2, same, "BRep_API"},
        {"end off its circle", 4, offCircle, "StdFail_NotDone"},
    };
    // Each bad list goes to the wire and to the prism, which has to refuse it as well. Only the
    // wire's text is compared; for the prism a message of some kind is enough. A refusal leaves
    // the handle at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result wire, prism;
        EXPECT_FALSE(OCC_MakeWire(c.count, c.points, wire.ptr()));
        EXPECT_EQ(wire.handle(), 0u);
        EXPECT_NE(wire.message().find(c.message), std::string::npos) << wire.message();
        EXPECT_FALSE(OCC_MakePrism(c.count, c.points, 0, nullptr, 5, prism.ptr()));
        EXPECT_EQ(prism.handle(), 0u);
        EXPECT_FALSE(prism.message().empty());
    }
    // The checks in the loop are EXPECTs, which do not leave the test, so a failed row still gets
    // here and the array is freed.
    delete[] endsOnCentre;
}

TEST(K40OCCWires, PrismsOverOutlines)
{
    struct Case {
        const char* name;
        Points points;
        std::vector<TOCC_HoleRec> holes;
        double length;
        double volume;
        int faces;
        Box box;
    };
    // The third number of a hole is its diameter: {5, 5, 4} takes away pi x 2^2 x 5, and each hole
    // adds one cylindrical face to the six of the box. The half disc has the area 25 pi / 2, so a
    // length of 2 gives 25 pi; its faces are two ends, one flat side and one round side.
    const Case cases[] = {
        {"box", SquarePoints, {}, 5, 500, 6, {0, 0, 0, 10, 10, 5}},
        {"through hole", SquarePoints, {{5, 5, 4}}, 5, 500 - M_PI * 4 * 5, 7, {0, 0, 0, 10, 10, 5}},
        {"two holes in order", SquarePoints, {{3, 3, 2}, {7, 7, 2}}, 5, 500 - 2 * M_PI * 5, 8,
         {0, 0, 0, 10, 10, 5}},
        {"towards -Z", SquarePoints, {}, -5, 500, 6, {0, 0, -5, 10, 10, 0}},
        // Half a disc of radius 5: straight diameter, then the arc back.
        {"half disc", {{-5, 0, 0}, {5, 0, 0}, {0, 0, 5}, {-5, 0, 0}}, {}, 2, 25 * M_PI, 4,
         {-5, 0, 0, 5, 5, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result r;
        ASSERT_TRUE(OCC_MakePrism(static_cast<std::int32_t>(c.points.size()), c.points.data(),
                                  static_cast<std::int32_t>(c.holes.size()), c.holes.data(),
                                  c.length, r.ptr()))
            << r.message();
        const TopoDS_Shape solid = ShapeOf(r.handle());
        EXPECT_TRUE(Valid(solid));
        EXPECT_EQ(Count(solid, TopAbs_SOLID), 1);
        EXPECT_EQ(Count(solid, TopAbs_FACE), c.faces);
        EXPECT_NEAR(Volume(solid), c.volume, 1e-6);
        ExpectBox(solid, c.box);
    }
}

TEST(K40OCCWires, PrismFailures)
{
    // The same points are a valid wire in the first test; only the prism needs a closed outline.
    const Points open = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    Result r;
    EXPECT_FALSE(OCC_MakePrism(3, open.data(), 0, nullptr, 5, r.ptr()));
    EXPECT_NE(r.message().find("the outline is not closed"), std::string::npos) << r.message();

    // A diameter of -4 becomes a negative radius, which the kernel's circle refuses. Its own text
    // has to reach the result.
    const TOCC_HoleRec negative[] = {{5, 5, -4}};
    Result h;
    EXPECT_FALSE(OCC_MakePrism(5, SquarePoints.data(), 1, negative, 5, h.ptr()));
    EXPECT_NE(h.message().find("gp_Circ() - radius should be positive number"), std::string::npos)
        << h.message();
}
