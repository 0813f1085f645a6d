/*
 * Holds one kernel plane and takes it through the same make, arrange and display passes as a part,
 * but builds it directly, with no hash or cache. A handle of 0 means no plane, and the later
 * passes skip it. TOCC_Part::Cut reads the handle too and ignores a plane without one, so a plane
 * must be made before it can cut.
 */
#include "nlib/occ/TOCC_Plane.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Part.h"
#include "nlib/occ/TOCC_Proxy.h"

namespace nlib {

TOCC_Plane::~TOCC_Plane()
{
    try {
        ReleasePlane();
    } catch (const Exception&) {
    }
}

void TOCC_Plane::ReleasePlane()
{
    if (m_aisPlaneInst == 0)
        return;
    const TOCC_Handle plane = m_aisPlaneInst;
    // Forgotten before the call, so a decrement that raises is not repeated by the destructor.
    m_aisPlaneInst = 0;
    NLIB_OCC(OCC_Standard_Transient_DecrementRefCounter)(plane);
}

void TOCC_Plane::SetAIS_PlaneInst(TOCC_Handle handle)
{
    ReleasePlane();
    if (handle != 0) {
        NLIB_OCC(OCC_Standard_Transient_IncrementRefCounter)(handle);
        m_aisPlaneInst = handle;
    }
}

int32_t TOCC_Plane::RefCount() const
{
    return m_aisPlaneInst == 0 ? -1 : NLIB_OCC(OCC_Standard_Transient_GetRefCount)(m_aisPlaneInst);
}

void TOCC_Plane::SetViewSize(double size)
{
    if (m_viewSize == size)
        return;
    m_viewSize = size;

    // The size enters only DoDisplay, not CreatePlane, so this asks for Processed and not for
    // Made, which record parts use when their geometry changes.
    Update(TOCC_UpdateState::Processed);
}

bool TOCC_Plane::CreatePlane(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_AIS_Plan_Create)(&result);
}

void TOCC_Plane::FillPartList(TOCC_HandleArray& list)
{
    if (GetVisible() && m_aisPlaneInst != 0)
        list.push_back(m_aisPlaneInst);
}

void TOCC_Plane::DoMake()
{
    // The old plane goes first, so a failed creation raises with the handle at 0.
    ReleasePlane();
    TOCC_ResultData result;
    nlib::Clear(result);
    if (!CreatePlane(result))
        throw Exception(ResultMessage(result));
    // The record's reference becomes the node's own; an increment here would leave one that
    // ReleasePlane never gives back.
    m_aisPlaneInst = result.Handle;
}

void TOCC_Plane::DoArrange(const TOCC_Matrix34Data& matrix)
{
    if (m_aisPlaneInst != 0)
        NLIB_OCC(OCC_PrsMgr_PresentableObject_SetLocation)(m_aisPlaneInst, &matrix);
}

void TOCC_Plane::DoDisplay()
{
    if (m_aisPlaneInst == 0)
        return;
    ApplyDisplayValues(*this, m_aisPlaneInst);
    if (TOCC_Proxy* proxy = OccProxy())
        proxy->DisplayAIS_Plan(m_aisPlaneInst, m_viewSize);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TOCC_Plane, "NLib5.Occ.Plane")
{
    c.Property(u"ViewSize", &TOCC_Plane::ViewSize, &TOCC_Plane::SetViewSize);
    c.Property(u"RefCount", &TOCC_Plane::RefCount);
}
