#pragma once

// The steps the solid builders share: outlines from point lists, arc and straight edges in the
// plane Z = 0, hole circles, the extrusion along +Z and the revolution about the Z axis.

#include <cstdint>

#include "k40occ/K40OCC.h"

class TopoDS_Edge;
class TopoDS_Face;
class TopoDS_Shape;
class TopoDS_Wire;
class gp_Circ;

namespace k40occ {

// A point of an outline in the plane Z = 0.
struct Point2 {
    double x, y;
};

// A corner of an outline in the half-plane Y = 0: the kernel point (x, 0, z).
struct CornerXZ {
    double x, z;
};

// The chain of straight and arc edges of a point list. The first record's R is never read; a
// record with |R| > 1e-6 is the centre of an arc ending on the next record. Reads nothing past
// count and raises a failure for a count below 1, a null array or a list ending on a centre.
TopoDS_Wire MakeWireFromPoints(std::int32_t count, const TOCC_WirePointRec* points);

// A circle in the plane Z = 0 about (cx, cy), turning counter-clockwise seen from +Z (axis +Z)
// or clockwise (axis -Z). A negative radius is refused by the kernel.
gp_Circ OutlineCircle(Point2 centre, bool counterClockwise, double radius);

// The arc of circle from `from` to `to` in the circle's positive sense.
TopoDS_Edge ArcEdge(const gp_Circ& circle, Point2 from, Point2 to);

TopoDS_Edge StraightEdge(Point2 from, Point2 to);

// A full clockwise circle about (x, y) as a one-edge wire: a hole of an outline.
TopoDS_Wire HoleWire(Point2 centre, double diameter);

// The face bounded by a wire, OnlyPlane false. The kernel would make a face of an open wire too
// (and from it an invalid solid), so an open one is refused first.
TopoDS_Face FaceOfOutline(const TopoDS_Wire& outline);

// Refuses a wire that does not close on itself.
void RequireClosed(const TopoDS_Wire& outline);

// The face of the outer wire with the inner wires as holes, swept along (0, 0, distance) and
// handed out as a new displayable shape.
TOCC_Handle ExtrudeOutline(const TopoDS_Wire& outer, const TopoDS_Wire* inner, int innerCount,
                           double distance);

// The closed outline through the corners (the last joined back to the first) as a face in the
// plane Y = 0, revolved a full turn about the Z axis.
TopoDS_Shape RevolvedOutline(const CornerXZ* corners, int count);

// The same, handed out as a new displayable shape.
TOCC_Handle RevolveOutline(const CornerXZ* corners, int count);

// Centre of bolt hole i of n on the bolt circle of diameter k, in cut order: evenly spaced from
// the angle pi/2 + pi/n, so that the pattern is symmetric about X = 0 and no hole lies on +Y.
Point2 BoltHoleCentre(double k, std::int32_t n, std::int32_t i);

} // namespace k40occ
