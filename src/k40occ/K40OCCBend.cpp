// The pipe bend: a ring swept along a circular arc from the origin, leaving along +Z and turning
// towards +X in the plane Y = 0.

#include "k40occ/K40OCCFrame.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <Precision.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <cmath>

using namespace k40occ;

extern "C" bool OCC_MakeBend(const TBendData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        const TBendData& p = *data;
        const double r = p.Diameter * 0.5, ri = r - p.WallThickness, rb = p.Radius;
        const double a = p.AngleDeg / 180 * M_PI;
        // A circle of no radius gives the kernel an empty wire, on which it crashes instead of
        // failing: a section without size is refused, one without bore is a solid bar.
        if (!(r > Precision::Confusion()))
            RaiseFailure("OCC_MakeBend: the section has no diameter");
        const bool bore = std::abs(ri) > Precision::Confusion();
        const gp_Circ outer(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), r);
        const gp_Circ inner(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, -1)), ri);
        const gp_Circ path(gp_Ax2(gp_Pnt(rb, 0, 0), gp_Dir(0, 1, 0)), rb);
        const gp_Pnt start(0, 0, 0);
        const gp_Pnt end(rb - rb * std::cos(a), 0, rb * std::sin(a));
        // An end on the start would make the kernel sweep a whole ring without a word.
        if (rb > 0 && start.Distance(end) <= Precision::Confusion())
            RaiseFailure("OCC_MakeBend: the bend ends where it starts (angle 0 or whole turns)");

        BRepBuilderAPI_MakeFace section(
            BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(outer).Edge()).Wire(), Standard_False);
        if (bore)
            section.Add(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(inner).Edge()).Wire());
        const TopoDS_Wire spine =
            BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(path, start, end).Edge()).Wire();
        BRepOffsetAPI_MakePipe pipe(spine, section.Face());
        return NewShapeHandle(pipe.Shape());
    });
}
