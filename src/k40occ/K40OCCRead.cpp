// The STEP and IGES readers of the loaders and the probe program.

#include "k40occ/K40OCCRead.h"

#include "k40occ/K40OCCFrame.h"

#include <IGESControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TopoDS_Shape.hxx>

namespace k40occ {

TopoDS_Shape ReadStepShape(STEPControl_Reader& reader, const char* file, const char* failure)
{
    if (reader.ReadFile(file) != IFSelect_RetDone)
        RaiseFailure(failure);
    reader.PrintCheckLoad(Standard_False, IFSelect_ItemsByEntity);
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

} // namespace k40occ
