// Revolutions of outlines, faces of wires, the contour surface and the entry that builds
// nothing.

#include "k40occ/K40OCCFrame.h"
#include "k40occ/K40OCCOutline.h"

#include <AIS_Shape.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax1.hxx>
#include <gp_Vec.hxx>

#include <optional>

using namespace k40occ;

namespace {

// The wire held by a displayable shape, as stored (its local transformation not applied); none
// for handle 0, another kind of object, an empty shape or a shape that is not a wire.
std::optional<TopoDS_Wire> HeldWire(TOCC_Handle handle)
{
    // The pointer is borrowed from the object; copying the wire out shares its geometry with what
    // is displayed.
    const AIS_Shape* object = ShapeObjectOf(handle);
    if (object == nullptr)
        return std::nullopt;
    const TopoDS_Shape& shape = object->Shape();
    if (shape.IsNull() || shape.ShapeType() != TopAbs_WIRE)
        return std::nullopt;
    return TopoDS::Wire(shape);
}

gp_Pnt At(const TOCC_ContourPointRec& p)
{
    return gp_Pnt(p.X, p.Y, p.Z);
}

} // namespace

extern "C" {

bool OCC_MakeRevol(std::int32_t pointCount, const TOCC_WirePointRec* points,
                   TOCC_ResultData* result)
{
    return ResultFrame(result, [pointCount, points] {
        // The points must describe an outline that can be filled: it is the face that is turned,
        // which makes the result a solid.
        const TopoDS_Face face = FaceOfOutline(MakeWireFromPoints(pointCount, points));
        // A full turn about the Y axis, unlike OCC_MakeFaceRevol, which turns about Z.
        BRepPrimAPI_MakeRevol revol(face, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)),
                                    2 * M_PI, Standard_False);
        return NewShapeHandle(revol.Shape());
    });
}

bool OCC_MakeFace(TOCC_Handle wire, TOCC_ResultData* result)
{
    // The handle is resolved before ResultFrame is entered, so a handle without a wire returns
    // false and leaves `result` untouched.
    const std::optional<TopoDS_Wire> held =
        Guarded(std::optional<TopoDS_Wire>{}, [wire] { return HeldWire(wire); });
    if (!held)
        return false;
    return ResultFrame(result, [&held] {
        return NewShapeHandle(FaceOfOutline(*held));
    });
}

bool OCC_MakeFaceRevol(TOCC_Handle wire, TOCC_ResultData* result)
{
    const std::optional<TopoDS_Wire> held =
        Guarded(std::optional<TopoDS_Wire>{}, [wire] { return HeldWire(wire); });
    if (!held)
        return false;
    return ResultFrame(result, [&held] {
        // Turns the bare wire and not a face, so the result is a surface without volume. The True
        // copies the geometry, which keeps the new shape apart from the wire still held by its
        // object.
        BRepPrimAPI_MakeRevol revol(*held, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2 * M_PI,
                                    Standard_True);
        return NewShapeHandle(revol.Shape());
    });
}

bool OCC_MakeSurface(const TOCC_SurfaceData* data, TOCC_ResultData* result)
{
    return ResultFrame(result, [data] {
        BRepBuilderAPI_MakeWire outer, inner;
        // Each contour takes 61 points, index 0 to 60, for 60 edges. Nothing joins the end to the
        // start, so point 60 has to repeat point 0 for the contour to close.
        for (int i = 1; i <= 60; ++i) {
            outer.Add(BRepBuilderAPI_MakeEdge(At(data->OuterContour[i - 1]),
                                              At(data->OuterContour[i]))
                          .Edge());
            inner.Add(BRepBuilderAPI_MakeEdge(At(data->InnerContour[i - 1]),
                                              At(data->InnerContour[i]))
                          .Edge());
        }
        BRepBuilderAPI_MakeFace face(FaceOfOutline(outer.Wire()));
        const TopoDS_Wire hole = inner.Wire();
        // An open contour cannot bound a hole, so this is checked before the wire goes into the
        // face.
        RequireClosed(hole);
        // The wire is added in the direction it has; to cut a hole, the inner contour must run
        // opposite to the outer one.
        face.Add(hole);
        // A fixed height of 10 along Z. The False shares the face instead of copying it, and the
        // True lets the kernel use simple surfaces such as planes where they fit.
        BRepPrimAPI_MakePrism prism(face.Face(), gp_Vec(0, 0, 10), Standard_False, Standard_True);
        return NewShapeHandle(prism.Shape());
    });
}

// Reports success without building anything or taking a result to fill.
bool OCC_Make(void)
{
    return true;
}

// A second exported name for the same function body. The alias needs its target defined in this
// source file under its plain C name, so OCC_Make must stay here inside the extern "C" block.
bool OCC_MakeSolid(void) __attribute__((alias("OCC_Make")));

} // extern "C"
