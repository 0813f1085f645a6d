// The plate: a rectangle with up to four rounded corners and two holes, extruded along +Z.

#include "k40occ/K40OCCFrame.h"
#include "k40occ/K40OCCOutline.h"

#include <BRepBuilderAPI_MakeWire.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>

#include <vector>

using namespace k40occ;

// Walks the outline counter-clockwise from the end of the bottom left rounding: bottom, right,
// top, left, each side followed by its corner. The order matters because every piece must touch
// the wire built so far.
extern "C" bool OCC_MakePlate(const TPlateData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        constexpr double Marker = 1e-6;
        const TPlateData& p = *data;
        const double w = p.Width, h = p.Height;
        const double a = p.RadiusBottomLeft, b = p.RadiusBottomRight, c = p.RadiusTopRight,
                     d = p.RadiusTopLeft;
        // Every corner circle is made first, so a negative radius fails before any edge.
        const gp_Circ ca = OutlineCircle({a, a}, true, a);
        const gp_Circ cb = OutlineCircle({w - b, b}, true, b);
        const gp_Circ cc = OutlineCircle({w - c, h - c}, true, c);
        const gp_Circ cd = OutlineCircle({d, h - d}, true, d);

        BRepBuilderAPI_MakeWire outline;
        outline.Add(StraightEdge({a, 0}, {w - b, 0}));
        // With Width 100 and b = 10 the bottom side ends at (90, 0) and the arc about (90, 10)
        // runs to (100, 10). With b = 0 both sides already meet in (100, 0), so the arc is left
        // out.
        if (b > Marker)
            outline.Add(ArcEdge(cb, {w - b, 0}, {w, b}));
        outline.Add(StraightEdge({w, b}, {w, h - c}));
        if (c > Marker)
            outline.Add(ArcEdge(cc, {w, h - c}, {w - c, h}));
        outline.Add(StraightEdge({w - c, h}, {d, h}));
        if (d > Marker)
            outline.Add(ArcEdge(cd, {d, h}, {0, h - d}));
        outline.Add(StraightEdge({0, h - d}, {0, a}));
        if (a > Marker)
            outline.Add(ArcEdge(ca, {0, a}, {a, 0}));

        std::vector<TopoDS_Wire> holes;
        // A diameter of 1e-6 or less, negative ones included, means no hole.
        if (p.Hole1Diameter > Marker)
            holes.push_back(HoleWire({p.Hole1X, p.Hole1Y}, p.Hole1Diameter));
        if (p.Hole2Diameter > Marker)
            holes.push_back(HoleWire({p.Hole2X, p.Hole2Y}, p.Hole2Diameter));
        // Without holes the count is 0 and ExtrudeOutline does not touch the array.
        return ExtrudeOutline(outline.Wire(), holes.data(), static_cast<int>(holes.size()),
                              p.Thickness);
    });
}
