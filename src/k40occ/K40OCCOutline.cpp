/*
 * Builds wires, faces and solids from flat outlines with the kernel's builder classes. Edges are
 * joined into a wire, the wire bounds a face, and the face is swept along Z or turned about the Z
 * axis; the functions that answer a handle end in NewShapeHandle. A builder that could not finish
 * raises when its result is asked for, so callers need an error frame around these steps.
 */
#include "k40occ/K40OCCOutline.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <gp_Vec.hxx>

#include <cmath>

#include "k40occ/K40OCCFrame.h"

namespace k40occ {

namespace {

constexpr double ArcMarker = 1e-6;

gp_Pnt At(Point2 p)
{
    return gp_Pnt(p.x, p.y, 0.0);
}

} // namespace

TopoDS_Wire MakeWireFromPoints(std::int32_t count, const TOCC_WirePointRec* points)
{
    if (points == nullptr || count <= 0)
        RaiseFailure("MakeWireFromPoints: no points given");
    BRepBuilderAPI_MakeWire wire;
    gp_Pnt current(points[0].X, points[0].Y, 0.0);
    std::int32_t i = 1;
    while (i < count) {
        const TOCC_WirePointRec& record = points[i];
        ++i;
        TopoDS_Edge edge;
        // With current at (10, 0), a record (0, 0) with R = 10 followed by (0, 10) gives the
        // counter-clockwise quarter circle; R = -10 flips the axis and gives the other three
        // quarters, clockwise. Both ends must lie on the circle. The end record's own R is not
        // read.
        if (std::fabs(record.R) > ArcMarker) {
            if (i >= count)
                RaiseFailure("MakeWireFromPoints: the last point is an arc centre without an end "
                             "point");
            const TOCC_WirePointRec& end = points[i];
            ++i;
            const gp_Pnt centre(record.X, record.Y, 0.0);
            const gp_Pnt target(end.X, end.Y, 0.0);
            const gp_Circ circle(gp_Ax2(centre, gp_Dir(0, 0, record.R > 0 ? 1 : -1)),
                                 std::fabs(record.R));
            edge = BRepBuilderAPI_MakeEdge(circle, current, target).Edge();
            current = target;
        } else {
            const gp_Pnt target(record.X, record.Y, 0.0);
            edge = BRepBuilderAPI_MakeEdge(current, target).Edge();
            current = target;
        }
        // Each edge starts exactly where the last one ended, because the kernel links an added
        // edge only if it touches the wire.
        wire.Add(edge);
    }
    return wire.Wire();
}

gp_Circ OutlineCircle(Point2 centre, bool counterClockwise, double radius)
{
    return gp_Circ(gp_Ax2(At(centre), gp_Dir(0, 0, counterClockwise ? 1 : -1)), radius);
}

TopoDS_Edge ArcEdge(const gp_Circ& circle, Point2 from, Point2 to)
{
    return BRepBuilderAPI_MakeEdge(circle, At(from), At(to)).Edge();
}

TopoDS_Edge StraightEdge(Point2 from, Point2 to)
{
    return BRepBuilderAPI_MakeEdge(At(from), At(to)).Edge();
}

TopoDS_Wire HoleWire(Point2 centre, double diameter)
{
    // Axis -Z makes the hole run against a counter-clockwise outer outline, so that the face's
    // material lies outside the circle.
    const gp_Circ circle(gp_Ax2(At(centre), gp_Dir(0, 0, -1)), diameter * 0.5);
    return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire();
}

void RequireClosed(const TopoDS_Wire& outline)
{
    if (!BRep_Tool::IsClosed(outline))
        RaiseFailure("the outline is not closed");
}

TopoDS_Face FaceOfOutline(const TopoDS_Wire& outline)
{
    RequireClosed(outline);
    return BRepBuilderAPI_MakeFace(outline, Standard_False).Face();
}

TOCC_Handle ExtrudeOutline(const TopoDS_Wire& outer, const TopoDS_Wire* inner, int innerCount,
                           double distance)
{
    BRepBuilderAPI_MakeFace face(FaceOfOutline(outer));
    for (int i = 0; i < innerCount; ++i) {
        RequireClosed(inner[i]);
        face.Add(inner[i]);
    }
    BRepPrimAPI_MakePrism prism(face.Face(), gp_Vec(0, 0, distance), Standard_False,
                                Standard_True);
    return NewShapeHandle(prism.Shape());
}

TopoDS_Shape RevolvedOutline(const CornerXZ* corners, int count)
{
    BRepBuilderAPI_MakeWire wire;
    for (int k = 0; k < count; ++k) {
        const CornerXZ& a = corners[k];
        // The modulo joins the last corner to the first: for 3 corners the edges are 0-1, 1-2 and
        // 2-0. Two equal neighbours raise, as no edge fits between them.
        const CornerXZ& b = corners[(k + 1) % count];
        wire.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(a.x, 0, a.z), gp_Pnt(b.x, 0, b.z)).Edge());
    }
    // The ZOX plane has its normal along Y. The last argument lets the kernel turn the wire round
    // where needed to bound the finite side, so the corners may be listed in either direction.
    BRepBuilderAPI_MakeFace face(gp_Pln(gp_Ax3(gp::ZOX())), wire.Wire(), Standard_True);
    BRepPrimAPI_MakeRevol revol(face.Face(), gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2 * M_PI,
                                Standard_False);
    return revol.Shape();
}

TOCC_Handle RevolveOutline(const CornerXZ* corners, int count)
{
    return NewShapeHandle(RevolvedOutline(corners, count));
}

Point2 BoltHoleCentre(double k, std::int32_t n, std::int32_t i)
{
    const double pitch = 2 * M_PI / static_cast<double>(n);
    // For n = 4 the pitch is 90 degrees and the start 135, so with k = 100 hole 0 lies at about
    // (-35.36, 35.36) and hole 1 at (-35.36, -35.36).
    const double start = (pitch + M_PI) * 0.5;
    const double a = i * pitch + start;
    return {k * 0.5 * std::cos(a), k * 0.5 * std::sin(a)};
}

} // namespace k40occ
