// CAD file import: one STEP, IGES, STL, BREP, OBJ or VRML file into a new displayable shape.

#include "k40occ/K40OCCFrame.h"
#include "k40occ/K40OCCRead.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Poly_Triangulation.hxx>
#include <RWObj_TriangulationReader.hxx>
#include <StlAPI_Reader.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <VrmlData_DataMapOfShapeAppearance.hxx>
#include <VrmlData_Scene.hxx>

#include <fstream>

using namespace k40occ;

namespace {

const char* ImportFileName(const char* const* file, const char* failure)
{
    if (file == nullptr || *file == nullptr)
        RaiseFailure(failure);
    return *file;
}

// A reader that finds nothing to hand back fails instead of handing out an empty part.
TOCC_Handle HandOutRead(const TopoDS_Shape& shape, const char* failure)
{
    if (shape.IsNull())
        RaiseFailure(failure);
    return NewShapeHandle(shape);
}

} // namespace

extern "C" {

bool OCC_IO_STEP_Load(const char* const* file, TOCC_ResultData* result)
{
    return ResultFrame(result, [file] {
        const char* name = ImportFileName(file, "STEP Read Error");
        // The kernel's reader crashes on some damaged files and keeps part of what it read on
        // others: only the probe reads the file, and hands the shape back.
        return HandOutRead(ReadInProbe(ProbePath(), "step", name, "STEP Read Error"), "STEP Read Error");
    });
}

bool OCC_IO_IGES_Load(const char* const* file, TOCC_ResultData* result)
{
    return ResultFrame(result, [file] {
        const char* name = ImportFileName(file, "IGES Read Error");
        return HandOutRead(ReadInProbe(ProbePath(), "iges", name, "IGES Read Error"), "IGES Read Error");
    });
}

bool OCC_IO_STL_Load(const char* const* file, TOCC_ResultData* result)
{
    return ResultFrame(result, [file] {
        const char* name = ImportFileName(file, "STL Read Error");
        ProbeOrRaise(ProbePath(), "stl", name, "STL Read Error");
        return HandOutRead(ReadStlShape(name, "STL Read Error"), "STL Read Error");
    });
}

bool OCC_IO_BREP_Load(const char* const* file, TOCC_ResultData* result)
{
    return ResultFrame(result, [file] {
        const char* name = ImportFileName(file, "BREP Read Error");
        ProbeOrRaise(ProbePath(), "brep", name, "BREP Read Error");
        return HandOutRead(ReadBrepShape(name, "BREP Read Error"), "BREP Read Error");
    });
}

bool OCC_IO_OBJ_Load(const char* const* file, TOCC_ResultData* result)
{
    return ResultFrame(result, [file] {
        const char* name = ImportFileName(file, "OBJ Read Error");
        ProbeOrRaise(ProbePath(), "obj", name, "OBJ Read Error");
        const TopoDS_Shape face = ReadObjShape(name, "OBJ Read Error");
        if (face.IsNull())
            RaiseFailure("OBJ Read Error");
        return NewShapeHandle(face);
    });
}

bool OCC_IO_VRML_Load(const char* const* file, TOCC_ResultData* result)
{
    return ResultFrame(result, [file] {
        const char* name = ImportFileName(file, "VRML Read Error");
        ProbeOrRaise(ProbePath(), "vrml", name, "VRML Read Error");
        return HandOutRead(ReadVrmlShape(name, "VRML Read Error"), "VRML Read Error");
    });
}

} // extern "C"
