// The STEP and IGES readers of the loaders and the probe program.

#include "k40occ/K40OCCRead.h"

#include "k40occ/K40OCCFrame.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <IGESControl_Reader.hxx>
#include <Message_ProgressRange.hxx>
#include <Poly_Triangulation.hxx>
#include <RWObj_TriangulationReader.hxx>
#include <STEPControl_Reader.hxx>
#include <StlAPI_Reader.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <VrmlData_DataMapOfShapeAppearance.hxx>
#include <VrmlData_Scene.hxx>

#include <fstream>

namespace k40occ {

// Turns a CAD or mesh file into a single shape, with one function per format. Each raises the
// caller's failure text when its reader reports an error, while a file that reads well but holds
// nothing usable can still give a null shape, so callers have to test for that. The STEP and IGES
// readers are passed in and keep their loaded model after the call; the other functions use local
// readers that end with it.
TopoDS_Shape ReadStepShape(STEPControl_Reader& reader, const char* file, const char* failure)
{
    if (reader.ReadFile(file) != IFSelect_RetDone)
        RaiseFailure(failure);
    reader.PrintCheckLoad(Standard_False, IFSelect_ItemsByEntity);
    // The roots must be transferred before OneShape, which has nothing to return otherwise. One
    // result comes back as it is, several are wrapped in a compound.
    reader.TransferRoots();
    return reader.OneShape();
}

TopoDS_Shape ReadIgesShape(IGESControl_Reader& reader, const char* file, const char* failure)
{
    if (reader.ReadFile(file) != IFSelect_RetDone)
        RaiseFailure(failure);
    reader.TransferRoots();
    return reader.OneShape();
}

TopoDS_Shape ReadStlShape(const char* file, const char* failure)
{
    TopoDS_Shape shape;
    StlAPI_Reader reader;
    if (!reader.Read(shape, file))
        RaiseFailure(failure);
    return shape;
}

TopoDS_Shape ReadBrepShape(const char* file, const char* failure)
{
    TopoDS_Shape shape;
    BRep_Builder builder;
    if (!BRepTools::Read(shape, file, builder))
        RaiseFailure(failure);
    return shape;
}

TopoDS_Shape ReadObjShape(const char* file, const char* failure)
{
    RWObj_TriangulationReader reader;
    // Only the merged triangulation is wanted; with shapes the reader keeps it for them.
    reader.SetCreateShapes(Standard_False);
    if (!reader.Read(TCollection_AsciiString(file), Message_ProgressRange()))
        RaiseFailure(failure);
    // A file may read correctly and still hold no triangles; this gives a null shape and not a
    // failure.
    const Handle(Poly_Triangulation) triangulation = reader.GetTriangulation();
    if (triangulation.IsNull() || triangulation->NbTriangles() == 0)
        return {};
    TopoDS_Face face;
    BRep_Builder builder;
    // The face has no surface, only the triangulation attached next, so it can be shown or meshed
    // but has no exact geometry.
    builder.MakeFace(face);
    builder.UpdateFace(face, triangulation);
    return face;
}

TopoDS_Shape ReadVrmlShape(const char* file, const char* failure)
{
    std::ifstream in(file, std::ios::in | std::ios::binary);
    if (!in)
        RaiseFailure(failure);
    VrmlData_Scene scene;
    scene << in;
    // Opening the stream proves only that the file exists; parse errors show up in the scene
    // status.
    if (scene.Status() != VrmlData_StatusOK)
        RaiseFailure(failure);
    // GetShape needs a map to fill with appearances; it is dropped on return, so only the geometry
    // survives.
    VrmlData_DataMapOfShapeAppearance appearances;
    return scene.GetShape(appearances);
}

} // namespace k40occ
