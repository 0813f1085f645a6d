// Reference counts, placement, box and properties of displayable objects, the displayable plane
// and the two test failures.

#include "k40occ/K40OCCColor.h"
#include "k40occ/K40OCCFrame.h"

#include <AIS_InteractiveObject.hxx>
#include <AIS_Plane.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakePlane.hxx>
#include <Geom_Plane.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Quantity_Color.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Datum3D.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include "nlib/util/NLibFileVersion.h"

NLIB_FILE_VERSION(7, 6, 0, 0);

using namespace k40occ;

extern "C" {

void OCC_Standard_Transient_IncrementRefCounter(TOCC_Handle handle)
{
    if (Standard_Transient* object = TransientOf(handle))
        object->IncrementRefCounter();
}

// Gives up one reference and tells whether the object lives on: from 2 references it answers true,
// from 1 it frees the object and answers false. Handle 0 and a failure also answer false.
bool OCC_Standard_Transient_DecrementRefCounter(TOCC_Handle handle)
{
    return Guarded(false, [handle] {
        Standard_Transient* object = TransientOf(handle);
        if (object == nullptr)
            return false;
        if (object->DecrementRefCounter() != 0)
            return true;
        // DecrementRefCounter only counts; Delete does the freeing, and from here on the handle
        // must not be used again.
        object->Delete();
        return false;
    });
}

std::int32_t OCC_Standard_Transient_GetRefCount(TOCC_Handle handle)
{
    const Standard_Transient* object = TransientOf(handle);
    return object == nullptr ? -1 : object->GetRefCount();
}

void OCC_PrsMgr_PresentableObject_SetLocation(TOCC_Handle handle, const TOCC_Matrix34Data* m)
{
    Guarded([handle, m] {
        AIS_InteractiveObject* object = InteractiveOf(handle);
        if (object == nullptr || m == nullptr)
            return;
        gp_Trsf trsf;
        // The values go row by row, the fourth of each row being the translation, so a14 = 25
        // moves the object by 25 along X.
        trsf.SetValues(m->a11, m->a12, m->a13, m->a14, m->a21, m->a22, m->a23, m->a24, m->a31,
                       m->a32, m->a33, m->a34);
        Handle(TopLoc_Datum3D) datum = new TopLoc_Datum3D(trsf);
        // Set last, so a failure in building the transformation leaves the old placement. The new
        // one replaces it and is what PlacedShape later reads.
        object->SetLocalTransformation(datum);
    });
}

TOCC_BoundingBoxData OCC_SelectMgr_SelectableObject_BoundingBox(TOCC_Handle handle)
{
    TOCC_BoundingBoxData data{};
    Guarded([handle, &data] {
        AIS_InteractiveObject* object = InteractiveOf(handle);
        if (object == nullptr)
            return;
        // The presentation's box as the kernel keeps it, not the shape's: an object never
        // displayed has none.
        Bnd_Box box;
        // The qualified call takes this class's own BoundingBox, whatever a derived class declares
        // under the same name.
        object->PrsMgr_PresentableObject::BoundingBox(box);
        if (box.IsVoid())
            return;
        // Get widens the box by its gap: 0 to 10 with a gap of 0.5 comes out as -0.5 to 10.5.
        // FValid is set only once all six values are written.
        box.Get(data.FXmin, data.FYmin, data.FZmin, data.FXmax, data.FYmax, data.FZmax);
        data.FValid = true;
    });
    // A failure inside the guard may come after some values were written; the caller then gets an
    // all-zero record, not a partial one.
    if (!data.FValid)
        data = TOCC_BoundingBoxData{};
    return data;
}

void OCC_AIS_InteractiveObject_SetColor(TOCC_Handle handle, std::int32_t color)
{
    Guarded([handle, color] {
        if (AIS_InteractiveObject* object = InteractiveOf(handle))
            object->SetColor(ColorFromInt(color));
    });
}

std::int32_t OCC_AIS_InteractiveObject_GetColor(TOCC_Handle handle)
{
    return Guarded(std::int32_t{-1}, [handle] {
        const AIS_InteractiveObject* object = InteractiveOf(handle);
        if (object == nullptr)
            return std::int32_t{-1};
        Quantity_Color color;
        object->Color(color);
        return IntFromColor(color);
    });
}

void OCC_AIS_InteractiveObject_SetMaterial(TOCC_Handle handle, std::int32_t material)
{
    // The kernel indexes its material table with the name unchecked; a number outside it would
    // read past the table, so it changes nothing.
    if (material < 0 || material > static_cast<std::int32_t>(TOCC_MaterialType::UserDefined))
        return;
    // The range check stands before this call because Guarded catches exceptions only, and a read
    // past the table need not raise one.
    Guarded([handle, material] {
        if (AIS_InteractiveObject* object = InteractiveOf(handle))
            object->SetMaterial(
                Graphic3d_MaterialAspect(static_cast<Graphic3d_NameOfMaterial>(material)));
    });
}

std::int32_t OCC_AIS_InteractiveObject_GetMaterial(TOCC_Handle handle)
{
    return Guarded(std::int32_t{-1}, [handle] {
        const AIS_InteractiveObject* object = InteractiveOf(handle);
        return object == nullptr ? std::int32_t{-1}
                                 : static_cast<std::int32_t>(object->Material());
    });
}

void OCC_AIS_InteractiveObject_SetTransparency(TOCC_Handle handle, double value)
{
    Guarded([handle, value] {
        if (AIS_InteractiveObject* object = InteractiveOf(handle))
            object->SetTransparency(value);
    });
}

double OCC_AIS_InteractiveObject_GetTransparency(TOCC_Handle handle)
{
    // 0.0 is also what an opaque object answers, so the result does not tell a missing object from
    // an opaque one.
    return Guarded(0.0, [handle] {
        const AIS_InteractiveObject* object = InteractiveOf(handle);
        return object == nullptr ? 0.0 : static_cast<double>(object->Transparency());
    });
}

void OCC_AIS_InteractiveObject_SetDisplayMode(TOCC_Handle handle, std::int32_t mode)
{
    Guarded([handle, mode] {
        AIS_InteractiveObject* object = InteractiveOf(handle);
        // Kinds of object support different modes, and one that this object does not accept leaves
        // its current mode alone. A displayable shape takes 0 for wireframe and 1 for shading.
        if (object != nullptr && object->AcceptDisplayMode(mode))
            object->SetDisplayMode(mode);
    });
}

std::int32_t OCC_AIS_InteractiveObject_GetDisplayMode(TOCC_Handle handle)
{
    return Guarded(std::int32_t{-1}, [handle] {
        const AIS_InteractiveObject* object = InteractiveOf(handle);
        return object == nullptr ? std::int32_t{-1} : std::int32_t{object->DisplayMode()};
    });
}

bool OCC_AIS_Plan_Create(TOCC_ResultData* result)
{
    return ResultFrame(result, [] {
        const gp_Pln plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
        GC_MakePlane maker(plane);
        Handle(AIS_Plane) object = new AIS_Plane(maker.Value(), Standard_False);
        return HandOut(object.get());
    });
}

void OCC_Proxy_TestException1(TOCC_ErrorCallback callback)
{
    CallbackFrame(callback, [] { RaiseFailure("OccProxy_TestException1"); });
}

bool OCC_Proxy_TestException2(TOCC_ResultData* result)
{
    // The return type is spelled out because a body without a return statement would be deduced as
    // void, which ResultFrame cannot pass on as a handle.
    return ResultFrame(result, [result]() -> TOCC_Handle {
        // RunResultFrame writes Handle only on success, so it is cleared here; otherwise the
        // caller would find its old value next to the failure message.
        result->Handle = 0;
        RaiseFailure("OccProxy_TestException2");
    });
}

} // extern "C"
