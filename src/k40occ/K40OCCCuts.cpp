// Differences of displayable shapes (with a shape, a half space or lists of shapes), copies that
// keep their source's placement, and the image texture of a shape.

#include "k40occ/K40OCCFrame.h"

#include <AIS_Plane.hxx>
#include <AIS_Shape.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <Geom_Plane.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Texture2Dmanual.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <TopLoc_Datum3D.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt2d.hxx>

using namespace k40occ;

namespace {

const AIS_Shape& ShapeArgument(TOCC_Handle handle)
{
    const AIS_Shape* object = ShapeObjectOf(handle);
    if (object == nullptr)
        RaiseFailure("invalid shape handle");
    return *object;
}

// Builds the configured cut and raises the library's failure when the kernel reports errors.
void BuildCut(BRepAlgoAPI_Cut& cut)
{
    cut.Build();
    if (cut.HasErrors())
        RaiseFailure("invalid cut operation");
}

// The single cut of one placed solid by one tool: 0 without a failure when nothing of the solid
// is left, so the caller can drop the part quietly.
TOCC_Handle CutOne(const TopoDS_Shape& placedA, const TopoDS_Shape& tool)
{
    TopTools_ListOfShape arguments, tools;
    arguments.Append(placedA);
    tools.Append(tool);
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.SetCheckInverted(Standard_False);
    BuildCut(cut);
    if (!cut.IsDone())
        RaiseFailure("invalid cut operation");
    if (placedA.ShapeType() == TopAbs_SOLID && cut.IsDeleted(placedA))
        return 0;
    return NewShapeHandle(cut.Shape());
}

// A copy keeps the source's placement as a datum of its own.
TOCC_Handle HandOutPlacedLike(const TopoDS_Shape& shape, const AIS_Shape& source)
{
    Handle(AIS_Shape) object = new AIS_Shape(shape);
    object->SetLocalTransformation(new TopLoc_Datum3D(source.LocalTransformation()));
    return HandOut(object.get());
}

} // namespace

extern "C" {

TOCC_Handle OCC_AIS_Cut_Shape_Shape(TOCC_Handle a, TOCC_Handle b, TOCC_ErrorCallback callback)
{
    return CallbackFrame(callback, [a, b] {
        const TopoDS_Shape placedA = PlacedShape(ShapeArgument(a));
        const TopoDS_Shape placedB = PlacedShape(ShapeArgument(b));
        return CutOne(placedA, placedB);
    });
}

TOCC_Handle OCC_AIS_Cut_Shape_Plane(TOCC_Handle a, TOCC_Handle plane, TOCC_ErrorCallback callback)
{
    return CallbackFrame(callback, [a, plane] {
        AIS_Plane* object = dynamic_cast<AIS_Plane*>(TransientOf(plane));
        if (object == nullptr || object->Component().IsNull())
            RaiseFailure("invalid plane handle");
        const TopoDS_Shape placedA = PlacedShape(ShapeArgument(a));
        const gp_Pln pln = object->Component()->Pln();
        const gp_Pnt reference = pln.Location().Translated(gp_Vec(pln.Axis().Direction()));
        const TopoDS_Face face = BRepBuilderAPI_MakeFace(pln).Face();
        TopoDS_Shape halfSpace = BRepPrimAPI_MakeHalfSpace(face, reference).Solid();
        const Handle(TopLoc_Datum3D)& datum = object->LocalTransformationGeom();
        halfSpace.Location(datum.IsNull() ? TopLoc_Location() : TopLoc_Location(datum));
        return CutOne(placedA, halfSpace);
    });
}

TOCC_Handle OCC_AIS_Cut_ShapeList_ShapeList(std::int32_t countA, const TOCC_Handle* a,
                                            std::int32_t countB, const TOCC_Handle* b,
                                            TOCC_ErrorCallback callback)
{
    if (countA == 0 || countB == 0)
        return 0;
    return CallbackFrame(callback, [countA, a, countB, b] {
        if (countA < 0 || countB < 0 || a == nullptr || b == nullptr)
            RaiseFailure("invalid cut operation");
        TopTools_ListOfShape arguments, tools;
        for (std::int32_t i = 0; i < countA; ++i)
            arguments.Append(PlacedShape(ShapeArgument(a[i])));
        for (std::int32_t i = 0; i < countB; ++i)
            tools.Append(PlacedShape(ShapeArgument(b[i])));
        BRepAlgoAPI_Cut cut;
        cut.SetArguments(arguments);
        cut.SetTools(tools);
        cut.SetCheckInverted(Standard_False);
        cut.SetFuzzyValue(2.1e-5);
        cut.SetNonDestructive(Standard_True);
        cut.SetOperation(BOPAlgo_CUT);
        // Serial: the kernel's threads make the cut of a tube by 24 drills no faster on two
        // cores and slower on eight, where they spin waiting for each other.
        cut.SetRunParallel(Standard_False);
        cut.SetUseOBB(Standard_True);
        BuildCut(cut);
        return NewShapeHandle(cut.Shape());
    });
}

TOCC_Handle OCC_AIS_Shape_Clone(TOCC_Handle handle, TOCC_ErrorCallback callback)
{
    return CallbackFrame(callback, [handle] {
        const AIS_Shape& source = ShapeArgument(handle);
        BRepBuilderAPI_Copy copy(source.Shape(), Standard_True, Standard_True);
        if (!copy.IsDone())
            RaiseFailure("invalid clone operation");
        return HandOutPlacedLike(copy.Shape(), source);
    });
}

TOCC_Handle OCC_AIS_Shape_Link(TOCC_Handle handle, TOCC_ErrorCallback callback)
{
    return CallbackFrame(callback, [handle] {
        const AIS_Shape& source = ShapeArgument(handle);
        return HandOutPlacedLike(source.Shape(), source);
    });
}

void OCC_AIS_Shape_SetTexture(TOCC_Handle handle, const TOCC_TextureData* texture,
                              TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [handle, texture] {
        if (texture == nullptr || texture->FileName == nullptr || texture->FileName[0] == '\0')
            return;
        AIS_Shape* object = ShapeObjectOf(handle);
        if (object == nullptr)
            RaiseFailure("invalid shape handle");
        const Handle(Prs3d_Drawer)& drawer = object->Attributes();
        // An aspect of its own, so the texture does not reach the shapes sharing the default.
        if (!drawer->HasOwnShadingAspect())
            drawer->SetShadingAspect(new Prs3d_ShadingAspect());
        const Handle(Graphic3d_AspectFillArea3d)& aspect = drawer->ShadingAspect()->Aspect();
        aspect->SetTextureMap(new Graphic3d_Texture2Dmanual(TCollection_AsciiString(texture->FileName)));
        aspect->SetTextureMapOn();
        object->SetTextureScaleUV(gp_Pnt2d(texture->ScaleU, texture->ScaleV));
        object->SetTextureRepeatUV(gp_Pnt2d(texture->RepeatU, texture->RepeatV));
        object->SetTextureOriginUV(gp_Pnt2d(texture->OriginU, texture->OriginV));
        if (object->AcceptDisplayMode(1))
            object->SetDisplayMode(1);
    });
}

} // extern "C"
