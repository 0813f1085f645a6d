// C and U profiles: one closed outline of fixed shape, centred on X = 0, resting on Y = 0,
// extruded along +Z.

#include "k40occ/K40OCCFrame.h"
#include "k40occ/K40OCCOutline.h"

#include <BRepBuilderAPI_MakeWire.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>

#include <iterator>

using namespace k40occ;

namespace {

// One edge of an outline table: straight when circle is -1, else the arc of that circle.
struct OutlineEdge {
    // The table is walked from edge to edge: each `from` repeats the `to` of the row before, and
    // the last row ends where the first began.
    Point2 from, to;
    // Index into the OutlineArc table passed to TableWire together with this edge table. It is not
    // range checked, so adding or moving a circle row means renumbering the edges that use it.
    int circle;
};

// A circle of an outline table.
struct OutlineArc {
    Point2 centre;
    // Must match the walking direction of the edges on this circle: true on the outer boundary,
    // false on the inner one, which is walked back the other way.
    bool counterClockwise;
    double radius;
};

// Makes every circle first (a negative radius fails before any edge), then the edges in order.
template <std::size_t C, std::size_t E>
TopoDS_Wire TableWire(const OutlineArc (&arcs)[C], const OutlineEdge (&edges)[E])
{
    gp_Circ circles[C];
    for (std::size_t i = 0; i < C; ++i)
        circles[i] = OutlineCircle(arcs[i].centre, arcs[i].counterClockwise, arcs[i].radius);
    // Edges are joined through the end points they share, so the table order is also the building
    // order.
    BRepBuilderAPI_MakeWire wire;
    for (const OutlineEdge& e : edges) {
        if (e.circle < 0)
            wire.Add(StraightEdge(e.from, e.to));
        else
            wire.Add(ArcEdge(circles[e.circle], e.from, e.to));
    }
    return wire.Wire();
}

} // namespace

extern "C" {

bool OCC_MakeCProfile(const TCProfileData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        const TCProfileData& p = *data;
        // Half sizes, since the outline is symmetric about X = 0. Width 60, Slot 20 and
        // WallThickness 3 give w = 30, s = 10 and inner wall faces at X = -27 and 27.
        const double h = p.Height, w = p.Width / 2, t = p.WallThickness, s = p.Slot / 2;
        const double r1 = p.OuterRadius1, r2 = p.OuterRadius2;
        // Rows 0 to 3 are the outer corners and rows 4 to 7 the inner ones, in the order the edges
        // meet them. Inner and outer arcs share a centre, which keeps the wall thickness constant
        // round the bend: radius 5 with wall 3 gives an inner radius of 2, while wall 6 gives -1
        // and fails.
        const OutlineArc arcs[] = {
            {{w - r1, r1}, true, r1},           {{w - r2, h - r2}, true, r2},
            {{-w + r2, h - r2}, true, r2},      {{-w + r1, r1}, true, r1},
            {{-w + r1, r1}, false, r1 - t},     {{-w + r2, h - r2}, false, r2 - t},
            {{w - r2, h - r2}, false, r2 - t},  {{w - r1, r1}, false, r1 - t},
        };
        // Starts at the right lip of the slot in the bottom side, runs counter-clockwise round the
        // outside to the left lip, steps up by t and returns clockwise along the inside. The two
        // short edges at X = -s and X = s close the wall ends.
        const OutlineEdge edges[] = {
            {{s, 0}, {w - r1, 0}, -1},
            {{w - r1, 0}, {w, r1}, 0},
            {{w, r1}, {w, h - r2}, -1},
            {{w, h - r2}, {w - r2, h}, 1},
            {{w - r2, h}, {-w + r2, h}, -1},
            {{-w + r2, h}, {-w, h - r2}, 2},
            {{-w, h - r2}, {-w, r1}, -1},
            {{-w, r1}, {-w + r1, 0}, 3},
            {{-w + r1, 0}, {-s, 0}, -1},
            {{-s, 0}, {-s, t}, -1},
            {{-s, t}, {-w + r1, t}, -1},
            {{-w + r1, t}, {-w + t, r1}, 4},
            {{-w + t, r1}, {-w + t, h - r2}, -1},
            {{-w + t, h - r2}, {-w + r2, h - t}, 5},
            {{-w + r2, h - t}, {w - r2, h - t}, -1},
            {{w - r2, h - t}, {w - t, h - r2}, 6},
            {{w - t, h - r2}, {w - t, r1}, -1},
            {{w - t, r1}, {w - r1, t}, 7},
            {{w - r1, t}, {s, t}, -1},
            {{s, t}, {s, 0}, -1},
        };
        return ExtrudeOutline(TableWire(arcs, edges), nullptr, 0, p.Length);
    });
}

bool OCC_MakeUProfile(const TUProfileData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        const TUProfileData& p = *data;
        // The single radius serves both upper corners; the legs end square at Y = 0. Height 50,
        // Width 40, WallThickness 3 and OuterRadius 6 give w = 20, inner leg faces at X = -17 and
        // 17, a web from Y = 47 to 50 and an inner radius of 3.
        const double h = p.Height, w = p.Width / 2, t = p.WallThickness, r = p.OuterRadius;
        const OutlineArc arcs[] = {
            {{w - r, h - r}, true, r},
            {{-w + r, h - r}, true, r},
            {{-w + r, h - r}, false, r - t},
            {{w - r, h - r}, false, r - t},
        };
        // The opening points down: up the right leg, over the web, down the left leg, across its
        // foot, back along the inside and across the right foot to the start.
        const OutlineEdge edges[] = {
            {{w, 0}, {w, h - r}, -1},
            {{w, h - r}, {w - r, h}, 0},
            {{w - r, h}, {-w + r, h}, -1},
            {{-w + r, h}, {-w, h - r}, 1},
            {{-w, h - r}, {-w, 0}, -1},
            {{-w, 0}, {-w + t, 0}, -1},
            {{-w + t, 0}, {-w + t, h - r}, -1},
            {{-w + t, h - r}, {-w + r, h - t}, 2},
            {{-w + r, h - t}, {w - r, h - t}, -1},
            {{w - r, h - t}, {w - t, h - r}, 3},
            {{w - t, h - r}, {w - t, 0}, -1},
            {{w - t, 0}, {w, 0}, -1},
        };
        return ExtrudeOutline(TableWire(arcs, edges), nullptr, 0, p.Length);
    });
}

} // extern "C"
