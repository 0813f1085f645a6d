// Square tubes and flat steel: sections centred on X = 0, resting on Y = 0, along +Z.

#include "k40occ/K40OCCFrame.h"
#include "k40occ/K40OCCOutline.h"

#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>

using namespace k40occ;

extern "C" {

// The corner arcs of both outlines share their centres, which keeps the wall equally thick around
// the bend. OuterRadius has to be larger than WallThickness, or r - t leaves no inner arc. Width
// 40, wall 3 and radius 5 give w = 20, an inner radius of 2 and inner side faces at x = -17 and
// 17.
bool OCC_MakeSquareTube(const TSquareTubeData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        const TSquareTubeData& p = *data;
        const double h = p.Height, w = p.Width / 2, t = p.WallThickness, r = p.OuterRadius;
        // All eight circles first: the outer ones counter-clockwise, the inner ones clockwise.
        const Point2 centres[] = {{-w + r, r}, {w - r, r}, {w - r, h - r}, {-w + r, h - r}};
        gp_Circ outerArc[4], innerArc[4];
        for (int i = 0; i < 4; ++i)
            outerArc[i] = OutlineCircle(centres[i], true, r);
        for (int i = 0; i < 4; ++i)
            innerArc[i] = OutlineCircle(centres[i], false, r - t);

        // Each edge starts at the point where the one before it ended, so the order of the calls
        // matters: the wire grows by connected edges.
        BRepBuilderAPI_MakeWire outer;
        outer.Add(ArcEdge(outerArc[0], {-w, r}, {-w + r, 0}));
        outer.Add(StraightEdge({-w + r, 0}, {w - r, 0}));
        outer.Add(ArcEdge(outerArc[1], {w - r, 0}, {w, r}));
        outer.Add(StraightEdge({w, r}, {w, h - r}));
        outer.Add(ArcEdge(outerArc[2], {w, h - r}, {w - r, h}));
        outer.Add(StraightEdge({w - r, h}, {-w + r, h}));
        outer.Add(ArcEdge(outerArc[3], {-w + r, h}, {-w, h - r}));
        outer.Add(StraightEdge({-w, h - r}, {-w, r}));

        // Runs against the outer wire, up the left side first, and so takes the arcs in the order
        // 0, 3, 2, 1.
        BRepBuilderAPI_MakeWire inner;
        inner.Add(ArcEdge(innerArc[0], {-w + r, t}, {-w + t, r}));
        inner.Add(StraightEdge({-w + t, r}, {-w + t, h - r}));
        inner.Add(ArcEdge(innerArc[3], {-w + t, h - r}, {-w + r, h - t}));
        inner.Add(StraightEdge({-w + r, h - t}, {w - r, h - t}));
        inner.Add(ArcEdge(innerArc[2], {w - r, h - t}, {w - t, h - r}));
        inner.Add(StraightEdge({w - t, h - r}, {w - t, r}));
        inner.Add(ArcEdge(innerArc[1], {w - t, r}, {w - r, t}));
        inner.Add(StraightEdge({w - r, t}, {-w + r, t}));

        // Kept in a variable because ExtrudeOutline takes the address of the holes, here a list of
        // one.
        const TopoDS_Wire hole = inner.Wire();
        return ExtrudeOutline(outer.Wire(), &hole, 1, p.Length);
    });
}

bool OCC_MakeFlatSteel(const TFlatSteelData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        const TFlatSteelData& p = *data;
        // The box grows from its corner towards positive X, Y and Z, so starting at minus half the
        // width centres it: a width of 30 spans x from -15 to 15.
        BRepPrimAPI_MakeBox box(gp_Pnt(-p.Width / 2, 0, 0), p.Width, p.WallThickness, p.Length);
        return NewShapeHandle(box.Shape());
    });
}

} // extern "C"
