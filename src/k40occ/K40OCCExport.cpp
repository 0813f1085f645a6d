// CAD file export: the placed shapes of a list of displayable shapes into one STEP, IGES, STL,
// VRML or BREP file.

#include "k40occ/K40OCCFrame.h"

#include <AIS_Shape.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <Interface_Static.hxx>
#include <Quantity_Color.hxx>
#include <STEPControl_Writer.hxx>
#include <StlAPI_Writer.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <VrmlData_Appearance.hxx>
#include <VrmlData_Group.hxx>
#include <VrmlData_Material.hxx>
#include <VrmlData_Scene.hxx>
#include <VrmlData_ShapeConvert.hxx>
#include <VrmlData_ShapeNode.hxx>

#include <cmath>
#include <fstream>
#include <string>

using namespace k40occ;

namespace {

// The catch-all text of the IGES, STL, VRML and BREP exports.
const char* const PlainSystemError = "System Error";

// The limit is about 0.349 radians. Both the mesher and the VRML converter take it, so a curve is
// split at the same angle on either path.
const double AngularDeflection = 20.0 * M_PI / 180.0;

// The common start of every export: an empty list fails before anything is made or touched.
const char* ExportFileName(const char* const* file, std::int32_t count, const char* format)
{
    if (count == 0)
        RaiseFailure((std::string(format) + " Write Error. No data to write").c_str());
    // The name arrives through a pointer to a pointer, and both levels are tested before the
    // second is read. An empty string passes this test and is left to the writer.
    if (file == nullptr || *file == nullptr)
        RaiseFailure((std::string(format) + " Write Error").c_str());
    return *file;
}

// The reference points into the object behind the handle and owns nothing, so that object must
// outlive its use. A missing array and an entry that is no displayable shape end in the same
// failure, which carries the format's name.
const AIS_Shape& ObjectAt(const TOCC_Handle* objects, std::int32_t i, const char* format)
{
    const AIS_Shape* object = objects == nullptr ? nullptr : ShapeObjectOf(objects[i]);
    if (object == nullptr)
        RaiseFailure((std::string(format) + " Write Error: Invalid shape").c_str());
    return *object;
}

// One face without triangles is enough for true. A shape without faces, such as a lone wire, gives
// false and so passes WithTriangulation unmeshed.
bool HasBareFace(const TopoDS_Shape& shape)
{
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
        // Triangulation demands this output argument; its value is not used here.
        TopLoc_Location location;
        if (BRep_Tool::Triangulation(TopoDS::Face(e.Current()), location).IsNull())
            return true;
    }
    return false;
}

// The mesh writers write only the triangulations a shape carries, and a part never displayed
// carries none. Such a shape is meshed as a copy, so the caller's object stays as it was.
TopoDS_Shape WithTriangulation(const AIS_Shape& object, const TopoDS_Shape& placed)
{
    if (!HasBareFace(placed))
        return placed;
    // The copy starts without a placement, which is put back after meshing. The two flags
    // duplicate the geometry and any triangles already there, so nothing the mesher stores reaches
    // the caller's faces.
    BRepBuilderAPI_Copy copy(object.Shape().Located(TopLoc_Location()), Standard_True,
                             Standard_True);
    // The mesher works in place, storing its triangles in the faces of this shape. Its 0.01 is
    // relative to edge size, not a length, so small and large parts are divided alike.
    TopoDS_Shape own = copy.Shape();
    // Serial: the kernel's threads cost half as much time again and write the file no sooner.
    BRepMesh_IncrementalMesh(own, 0.01, Standard_True, AngularDeflection, Standard_False);
    // Without this step the part would be written at the origin instead of where it is placed.
    own.Location(placed.Location());
    return own;
}

// Gathers the placed parts side by side without fusing them. The format only serves the failure
// text; meshed is true for STL, which needs triangles, and false for BREP, which stores the exact
// geometry.
TopoDS_Compound Compound(std::int32_t count, const TOCC_Handle* objects, const char* format,
                         bool meshed)
{
    TopoDS_Compound compound;
    BRep_Builder builder;
    // A compound has to be made before anything can be added to it.
    builder.MakeCompound(compound);
    for (std::int32_t i = 0; i < count; ++i) {
        const AIS_Shape& object = ObjectAt(objects, i, format);
        const TopoDS_Shape placed = PlacedShape(object);
        builder.Add(compound, meshed ? WithTriangulation(object, placed) : placed);
    }
    return compound;
}

// Gives the appearance to the shape nodes of the group and of its direct subgroups.
void Dress(const Handle(VrmlData_Group)& group, const Handle(VrmlData_Appearance)& appearance,
           int depth)
{
    // The depth stops the recursion: groups met at depth 0 are entered with depth 1, where further
    // groups are passed over. Types are compared exactly, so a node of a derived type is skipped
    // too.
    for (VrmlData_ListOfNode::Iterator it = group->NodeIterator(); it.More(); it.Next()) {
        const Handle(VrmlData_Node)& child = it.Value();
        if (child->DynamicType() == STANDARD_TYPE(VrmlData_ShapeNode))
            Handle(VrmlData_ShapeNode)::DownCast(child)->SetAppearance(appearance);
        else if (depth == 0 && child->DynamicType() == STANDARD_TYPE(VrmlData_Group))
            Dress(Handle(VrmlData_Group)::DownCast(child), appearance, 1);
    }
}

Handle(VrmlData_Appearance) AppearanceFor(VrmlData_Scene& scene, const Quantity_Color& color,
                                          double transparency)
{
    // The name joins the nearest named colour and the transparency: pure red at 0.5 becomes
    // RED0.5.
    TCollection_AsciiString name(Quantity_Color::StringName(color.Name()));
    name += transparency;
    Handle(VrmlData_Appearance) found =
        Handle(VrmlData_Appearance)::DownCast(scene.FindNode(name.ToCString()));
    // DownCast gives null for a missing node and for one of another type, and in both cases new
    // nodes are made below.
    if (!found.IsNull())
        return found;
    Handle(VrmlData_Material) material =
        new VrmlData_Material(scene, name.ToCString(), 0.2, 0.2, transparency);
    material->SetDiffuseColor(color);
    material->SetEmissiveColor(color);
    material->SetSpecularColor(color);
    // Standard_False registers the node in the scene without making it a top-level one; it reaches
    // the file through the shapes that refer to it.
    scene.AddNode(material, Standard_False);
    Handle(VrmlData_Appearance) appearance = new VrmlData_Appearance(scene, name.ToCString());
    appearance->SetMaterial(material);
    scene.AddNode(appearance, Standard_False);
    return appearance;
}

} // namespace

extern "C" {

// Each part is transferred on its own rather than in a compound. The model type is cast unchecked,
// so callers must pass a value of STEPControl_StepModelType.
void OCC_IO_STEP_Save(const char* const* file, std::int32_t count, const TOCC_Handle* objects,
                      std::int32_t modelType, TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [=] {
        const char* name = ExportFileName(file, count, "STEP");
        STEPControl_Writer writer;
        for (std::int32_t i = 0; i < count; ++i) {
            const TopoDS_Shape placed = PlacedShape(ObjectAt(objects, i, "STEP"));
            // The model's graph is computed once, after the last transfer: computed after every
            // one, the export grows with the square of the part count.
            if (writer.Transfer(placed, static_cast<STEPControl_StepModelType>(modelType),
                                i == count - 1) != IFSelect_RetDone)
                RaiseFailure("STEP Transfer Error");
        }
        // Writing waits for the last transfer, so a part that fails leaves the target file
        // untouched.
        if (writer.Write(name) != IFSelect_RetDone)
            RaiseFailure("STEP Write Error");
    });
}

void OCC_IO_IGES_Save(const char* const* file, std::int32_t count, const TOCC_Handle* objects,
                      TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, PlainSystemError, [=] {
        const char* name = ExportFileName(file, count, "IGES");
        // The kernel's IGES interface is set up before the writer is made.
        IGESControl_Controller::Init();
        IGESControl_Writer writer(Interface_Static::CVal("XSTEP.iges.unit"),
                                  Interface_Static::IVal("XSTEP.iges.writebrep.mode"));
        // An object the writer refuses fails the export instead of going missing from the file.
        for (std::int32_t i = 0; i < count; ++i)
            if (!writer.AddShape(PlacedShape(ObjectAt(objects, i, "IGES"))))
                RaiseFailure("IGES Write Error");
        // The model is completed once, after the last shape is added and before it is written.
        writer.ComputeModel();
        if (!writer.Write(name, Standard_False))
            RaiseFailure("IGES Write Error");
    });
}

void OCC_IO_STL_Save(const char* const* file, std::int32_t count, const TOCC_Handle* objects,
                     TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, PlainSystemError, [=] {
        const char* name = ExportFileName(file, count, "STL");
        // The writer takes a single shape, hence the compound. Parts without faces add no
        // triangles to it.
        const TopoDS_Compound compound = Compound(count, objects, "STL", true);
        StlAPI_Writer writer;
        if (!writer.Write(compound, name))
            RaiseFailure("STL Write Error");
    });
}

void OCC_IO_BREP_Save(const char* const* file, std::int32_t count, const TOCC_Handle* objects,
                      TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, PlainSystemError, [=] {
        const char* name = ExportFileName(file, count, "BREP");
        const TopoDS_Compound compound = Compound(count, objects, "BREP", false);
        // Triangles that the parts already carry are written along with the geometry, but without
        // normals.
        if (!BRepTools::Write(compound, name, Standard_True, Standard_False,
                              TopTools_FormatVersion_VERSION_3))
            RaiseFailure("BREP Write Error");
    });
}

void OCC_IO_VRML_Save(const char* const* file, std::int32_t count, const TOCC_Handle* objects,
                      TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, PlainSystemError, [=] {
        const char* fileName = ExportFileName(file, count, "VRML");
        VrmlData_Scene scene;
        VrmlData_ShapeConvert converter(scene, 1.0);
        for (std::int32_t i = 0; i < count; ++i) {
            const AIS_Shape& object = ObjectAt(objects, i, "VRML");
            // A valid object may still hold no shape, which is refused here before it is placed or
            // meshed.
            if (object.Shape().IsNull())
                RaiseFailure("VRML Write Error: Invalid shape");
            const TopoDS_Shape shape = WithTriangulation(object, PlacedShape(object));
            Quantity_Color color;
            object.Color(color);
            const double transparency = object.Transparency();

            // Names count from one, so the first part is Shape1. The same name later finds the
            // group that the conversion made, so the lookup must follow Convert.
            const std::string name = "Shape" + std::to_string(i + 1);
            converter.AddShape(shape, name.c_str());
            // A shape with at least one face is written as faces only; one with none, such as a
            // wire, is written as edges.
            const bool faces = TopExp_Explorer(shape, TopAbs_FACE).More();
            converter.Convert(faces, !faces, 0.01, AngularDeflection);

            const Handle(VrmlData_Appearance) appearance =
                AppearanceFor(scene, color, transparency);
            const Handle(VrmlData_Group) group =
                Handle(VrmlData_Group)::DownCast(scene.FindNode(name.c_str()));
            // A part whose group is not found stays in the scene without this appearance, and the
            // export goes on.
            if (!group.IsNull())
                Dress(group, appearance, 0);
        }
        // A file that cannot be opened or written fails the export.
        std::ofstream out(fileName, std::ios::out | std::ios::trunc);
        // Opening empties an existing file, so it comes after the loop: a part that fails there
        // leaves the old file as it was.
        if (!out)
            RaiseFailure("VRML Write Error");
        out << scene;
        // Closing flushes the buffer, so the test that follows also sees errors that show up only
        // then, such as a full disk. The destructor would close the file without reporting them.
        out.close();
        if (out.fail())
            RaiseFailure("VRML Write Error");
    });
}

} // extern "C"
