#pragma once

/* The program's binding to the bridge library K40OCC. The program never links K40OCC: it
 * starts without it, and the library handler loads it at run time. Each export is bound by its
 * name at its first call, through one table of function pointers typed from the shared header's
 * own prototypes, so a prototype changed in the header changes the call here as well. A missing
 * export fails at its first call with EOccExportNotFound naming it, never at load.
 *
 * Call an export as NLIB_OCC(OCC_Proxy_Redraw)(proxy, callback). */

#include "k40occ/K40OCC.h"
#include "nlib/util/Exception.h"

#include <QString>

namespace nlib {

/// Every export of K40OCC, in the header's order.
#define NLIB_OCC_EXPORTS(X) \
    X(OCC_Standard_Transient_IncrementRefCounter) \
    X(OCC_Standard_Transient_DecrementRefCounter) \
    X(OCC_Standard_Transient_GetRefCount) \
    X(OCC_PrsMgr_PresentableObject_SetLocation) \
    X(OCC_SelectMgr_SelectableObject_BoundingBox) \
    X(OCC_Proxy_Create) \
    X(OCC_Proxy_Destroy) \
    X(OCC_Proxy_InitViewer) \
    X(OCC_Proxy_GetUpdateCount) \
    X(OCC_Proxy_SetUpdateCount) \
    X(OCC_Proxy_BeginUpdate) \
    X(OCC_Proxy_EndUpdate) \
    X(OCC_Proxy_Redraw) \
    X(OCC_Proxy_ForceUpdate) \
    X(OCC_Proxy_DiagnosticInformation) \
    X(OCC_Proxy_Display) \
    X(OCC_Proxy_RemoveAll) \
    X(OCC_Proxy_ResizeView) \
    X(OCC_Proxy_SetLocation) \
    X(OCC_Proxy_Pan) \
    X(OCC_Proxy_Zoom) \
    X(OCC_Proxy_StartRotation) \
    X(OCC_Proxy_Rotation) \
    X(OCC_Proxy_WindowFitAll) \
    X(OCC_Proxy_ZoomAllView) \
    X(OCC_Proxy_AxoView) \
    X(OCC_Proxy_BackView) \
    X(OCC_Proxy_BottomView) \
    X(OCC_Proxy_FrontView) \
    X(OCC_Proxy_LeftView) \
    X(OCC_Proxy_RightView) \
    X(OCC_Proxy_TopView) \
    X(OCC_Proxy_TestFunct) \
    X(OCC_Proxy_TestException1) \
    X(OCC_Proxy_TestException2) \
    X(OCC_Proxy_GetBackgroundData) \
    X(OCC_Proxy_SetBackgroundData) \
    X(OCC_Proxy_GetGridData) \
    X(OCC_Proxy_SetGridData) \
    X(OCC_Proxy_GetFaceBoundaryData) \
    X(OCC_Proxy_SetFaceBoundaryData) \
    X(OCC_Proxy_GetClipPlaneDataX) \
    X(OCC_Proxy_GetClipPlaneDataY) \
    X(OCC_Proxy_GetClipPlaneDataZ) \
    X(OCC_Proxy_SetClipPlaneDataX) \
    X(OCC_Proxy_SetClipPlaneDataY) \
    X(OCC_Proxy_SetClipPlaneDataZ) \
    X(OCC_Proxy_ClipPlaneXOn) \
    X(OCC_Proxy_ClipPlaneYOn) \
    X(OCC_Proxy_ClipPlaneZOn) \
    X(OCC_Proxy_ClipPlaneXOff) \
    X(OCC_Proxy_ClipPlaneYOff) \
    X(OCC_Proxy_ClipPlaneZOff) \
    X(OCC_AIS_InteractiveObject_SetColor) \
    X(OCC_AIS_InteractiveObject_GetColor) \
    X(OCC_AIS_InteractiveObject_SetMaterial) \
    X(OCC_AIS_InteractiveObject_GetMaterial) \
    X(OCC_AIS_InteractiveObject_SetTransparency) \
    X(OCC_AIS_InteractiveObject_GetTransparency) \
    X(OCC_AIS_InteractiveObject_SetDisplayMode) \
    X(OCC_AIS_InteractiveObject_GetDisplayMode) \
    X(OCC_AIS_Plan_Create) \
    X(OCC_AIS_Plan_Display) \
    X(OCC_AIS_Cut_Shape_Shape) \
    X(OCC_AIS_Cut_Shape_Plane) \
    X(OCC_AIS_Cut_ShapeList_ShapeList) \
    X(OCC_AIS_Shape_Clone) \
    X(OCC_AIS_Shape_Link) \
    X(OCC_AIS_Shape_SetTexture) \
    X(OCC_IO_STEP_Save) \
    X(OCC_IO_IGES_Save) \
    X(OCC_IO_STL_Save) \
    X(OCC_IO_VRML_Save) \
    X(OCC_IO_BREP_Save) \
    X(OCC_IO_STEP_Load) \
    X(OCC_IO_IGES_Load) \
    X(OCC_IO_STL_Load) \
    X(OCC_IO_BREP_Load) \
    X(OCC_IO_OBJ_Load) \
    X(OCC_IO_VRML_Load) \
    X(OCC_MakeBlankFlange) \
    X(OCC_MakeWeldingNeckFlange) \
    X(OCC_MakeTestSolid) \
    X(OCC_MakePrism) \
    X(OCC_MakeWire) \
    X(OCC_MakePlate) \
    X(OCC_MakeCProfile) \
    X(OCC_MakeUProfile) \
    X(OCC_MakeSquareTube) \
    X(OCC_MakeFlatSteel) \
    X(OCC_MakeTube) \
    X(OCC_MakeCylinder) \
    X(OCC_MakeThread) \
    X(OCC_MakeOutsideThreadTube) \
    X(OCC_MakeBend) \
    X(OCC_MakeReducerCoaxial) \
    X(OCC_MakeReducerEccentric) \
    X(OCC_MakeRevol) \
    X(OCC_MakeFaceRevol) \
    X(OCC_MakeFace) \
    X(OCC_MakeSurface) \
    X(OCC_Make) \
    X(OCC_MakeSolid)

/// One value per export, named after it.
enum class TOccExport : int {
#define NLIB_OCC_EXPORT_ID(name) name,
    NLIB_OCC_EXPORTS(NLIB_OCC_EXPORT_ID)
#undef NLIB_OCC_EXPORT_ID
    Count
};

/// An export the loaded K40OCC does not provide, or any export while K40OCC is not loaded.
class EOccExportNotFound : public Exception {
public:
    using Exception::Exception;
};

/// The bound addresses, one member per export with the prototype's type; null until bound.
struct TOccExportTable {
#define NLIB_OCC_EXPORT_SLOT(name) decltype(&::name) name = nullptr;
    NLIB_OCC_EXPORTS(NLIB_OCC_EXPORT_SLOT)
#undef NLIB_OCC_EXPORT_SLOT
};

/// The one table of the process.
TOccExportTable& OccExportTable();

/// Hands the binding the loaded K40OCC (its handle and its file, for messages), or none
/// (nullptr). Every address bound before is forgotten and every call count starts at 0.
void BindOccLibrary(void* handle, const QString& fileName);
/// Forgets the library and every address bound in it, before it is unloaded; the call counts
/// stay readable.
void UnbindOccLibrary();

/// The export's address in the bound library; raises EOccExportNotFound when it has none.
void* ResolveOccExport(TOccExport id);
/// Counts one call of the export.
void CountOccExportCall(TOccExport id);
/// How often the export was called since the library was bound.
int OccExportCalls(TOccExport id);
/// The export's name.
const char* OccExportName(TOccExport id);

/// The slot's address, bound at the first call; counts the call.
template <class F>
F BoundOccExport(TOccExport id, F& slot)
{
    if (slot == nullptr)
        slot = reinterpret_cast<F>(ResolveOccExport(id));
    CountOccExportCall(id);
    return slot;
}

#define NLIB_OCC(name) ::nlib::BoundOccExport(::nlib::TOccExport::name, ::nlib::OccExportTable().name)

} // namespace nlib
