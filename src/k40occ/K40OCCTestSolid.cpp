// The test solid: two flanks joined by two arcs, extruded along +Z.

#include "k40occ/K40OCCFrame.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

using namespace k40occ;

extern "C" bool OCC_MakeTestSolid(const TTestSolidData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        const double w = data->Width, t = data->Thickness, h = data->Height;
        // The lower half of the section, from left to right. Width 40 and Thickness 8 give p2 =
        // (-20, -2), p3 = (0, -4) and p4 = (20, -2).
        const gp_Pnt p1(-w / 2, 0, 0), p2(-w / 2, -t / 4, 0), p3(0, -t / 2, 0),
            p4(w / 2, -t / 4, 0), p5(w / 2, 0, 0);
        const Handle(Geom_TrimmedCurve) flank1 = GC_MakeSegment(p1, p2).Value();
        // The arc is laid through three points, which must not be in line; a Thickness of 0 would
        // put them all on the X axis.
        const Handle(Geom_TrimmedCurve) arc = GC_MakeArcOfCircle(p2, p3, p4).Value();
        const Handle(Geom_TrimmedCurve) flank2 = GC_MakeSegment(p4, p5).Value();
        const TopoDS_Wire lower = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(flank1).Edge(),
                                                          BRepBuilderAPI_MakeEdge(arc).Edge(),
                                                          BRepBuilderAPI_MakeEdge(flank2).Edge())
                                      .Wire();
        gp_Trsf mirror;
        // Mirroring about an axis is a half turn around it: y and z change sign, and as z is 0
        // here only y does. The end points p1 and p5 lie on the axis and stay in place, which lets
        // the two halves close into one outline.
        mirror.SetMirror(gp::OX());
        BRepBuilderAPI_Transform mirrored(lower, mirror, Standard_False);
        const TopoDS_Wire upper = TopoDS::Wire(mirrored.Shape());
        BRepBuilderAPI_MakeWire outline;
        outline.Add(lower);
        outline.Add(upper);
        BRepBuilderAPI_MakeFace face(outline.Wire(), Standard_False);
        BRepPrimAPI_MakePrism prism(face.Face(), gp_Vec(0, 0, h), Standard_False, Standard_True);
        return NewShapeHandle(prism.Shape());
    });
}
