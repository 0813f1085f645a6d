/*
 * Keeps one counted kernel reference per part and carries it through the node's passes: DoMake
 * obtains a shape, DoArrange places it, DoDisplay gives it its look and hands it to the proxy. The
 * passes share m_aisShapeInst, where 0 means no shape, and the later ones quietly skip such a
 * part. Cuts and copies swap in a new shape through ReplaceShape.
 */
#include "nlib/occ/TOCC_Part.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccCall.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_AIS_ShapeCache.h"
#include "nlib/occ/TOCC_Background.h"
#include "nlib/occ/TOCC_Plane.h"

namespace nlib {

// Planes use this too. Both DoDisplay methods call it before the proxy call, so the object already
// has its look when the viewer gets it.
void ApplyDisplayValues(const TOCC_Node& node, TOCC_Handle handle)
{
    // The kernel takes 0x00RRGGBB: the top byte is dropped.
    const int32_t rgb = SwapRedBlue(int32_t(uint32_t(node.GetColor()) & 0xFFFFFFu));
    NLIB_OCC(OCC_AIS_InteractiveObject_SetColor)(handle, rgb);
    NLIB_OCC(OCC_AIS_InteractiveObject_SetMaterial)(handle, int32_t(node.GetMaterialType()));
    NLIB_OCC(OCC_AIS_InteractiveObject_SetTransparency)(handle, node.GetTransparency());
}

TOCC_Part::~TOCC_Part()
{
    try {
        // Inside a destructor the virtual call reaches TOCC_Part's own version; an override in a
        // derived part does not run.
        ReleaseShape();
    } catch (const Exception&) {
        // K40OCC already unloaded: the shape went with it
    }
}

void TOCC_Part::ReleaseShape()
{
    if (m_aisShapeInst == 0)
        return;
    const TOCC_Handle shape = m_aisShapeInst;
    // Cleared before the call: if the decrement raises, the destructor does not give the same
    // reference back again.
    m_aisShapeInst = 0;
    NLIB_OCC(OCC_Standard_Transient_DecrementRefCounter)(shape);
}

void TOCC_Part::SetAIS_ShapeInst(TOCC_Handle handle)
{
    ReleaseShape();
    if (handle != 0) {
        // Stored only after the increment succeeded, so the field never holds a reference that was
        // not taken.
        NLIB_OCC(OCC_Standard_Transient_IncrementRefCounter)(handle);
        m_aisShapeInst = handle;
    }
}

int32_t TOCC_Part::RefCount() const
{
    return m_aisShapeInst == 0 ? -1 : NLIB_OCC(OCC_Standard_Transient_GetRefCount)(m_aisShapeInst);
}

// The base kind builds nothing, so NewShape raises for it.
bool TOCC_Part::CreateShape(TOCC_ResultData&)
{
    return false;
}

// Takes over a reference the caller already owns, hence no increment, unlike SetAIS_ShapeInst. A
// shape of 0 is valid and leaves the part empty.
void TOCC_Part::ReplaceShape(TOCC_Handle shape)
{
    const TOCC_Handle old = m_aisShapeInst;
    m_aisShapeInst = shape;
    if (old != 0)
        NLIB_OCC(OCC_Standard_Transient_DecrementRefCounter)(old);
}

void TOCC_Part::Cut(TOCC_Part* part)
{
    // Cutting by a part without shape (one whose Make failed) leaves this one as it is.
    if (m_aisShapeInst == 0 || part == nullptr || part->m_aisShapeInst == 0)
        return;
    // The kernel call finishes before ReplaceShape drops the old shape, so a failed cut raises
    // with this part unchanged.
    ReplaceShape(CallOccReporting(NLIB_OCC(OCC_AIS_Cut_Shape_Shape), m_aisShapeInst, part->m_aisShapeInst));
}

void TOCC_Part::Cut(TOCC_Plane* plane)
{
    if (m_aisShapeInst == 0 || plane == nullptr || plane->AIS_PlaneInst() == 0)
        return;
    ReplaceShape(CallOccReporting(NLIB_OCC(OCC_AIS_Cut_Shape_Plane), m_aisShapeInst, plane->AIS_PlaneInst()));
}

void TOCC_Part::Assign(TOCC_Node* source)
{
    // Node values are copied first, so a source that is no part, or has no shape, still passes
    // them on while this part keeps its own shape.
    TOCC_Node::Assign(source);
    auto* part = dynamic_cast<TOCC_Part*>(source);
    if (!part || part->m_aisShapeInst == 0)
        return;
    // With the callback a failed copy raises like a failed cut: silently without shape, the
    // part would look cut away and vanish from a difference's result.
    ReplaceShape(CallOccReporting(NLIB_OCC(OCC_AIS_Shape_Clone), part->m_aisShapeInst));
}

void TOCC_Part::FillPartList(TOCC_HandleArray& list)
{
    // The list gets the bare handle without a reference of its own, so it is good only while the
    // part holds the shape.
    if (GetVisible() && GetEnabled() && m_aisShapeInst != 0)
        list.push_back(m_aisShapeInst);
}

TOCC_BoundingBoxData TOCC_Part::GetBoundingBox() const
{
    if (m_aisShapeInst != 0 && GetVisible() && GetEnabled())
        return NLIB_OCC(OCC_SelectMgr_SelectableObject_BoundingBox)(m_aisShapeInst);
    return TOCC_Node::GetBoundingBox();
}

TOCC_Handle TOCC_Part::NewShape()
{
    TOCC_ResultData result;
    nlib::Clear(result);
    if (!CreateShape(result))
        throw Exception(ResultMessage(result));
    return result.Handle;
}

void TOCC_Part::DoMake()
{
    // Released first: if building raises, the part stays empty instead of showing its former
    // shape.
    ReleaseShape();
    TOCC_AIS_ShapeCache* cache = m_hash.isEmpty() ? nullptr : GetAIS_ShapeCache();
    if (!cache) {
        m_aisShapeInst = NewShape();
        return;
    }
    // Get's or Add's handle is stored without an increment, yet ReleaseShape later decrements it,
    // so it must arrive with a reference for this part. With two parts of one hash, the first
    // misses and builds, the second finds that shape.
    TOCC_Handle shape = cache->Get(m_hash);
    if (shape == 0)
        shape = cache->Add(m_hash, NewShape());
    m_aisShapeInst = shape;
}

void TOCC_Part::DoArrange(const TOCC_Matrix34Data& matrix)
{
    if (m_aisShapeInst != 0)
        NLIB_OCC(OCC_PrsMgr_PresentableObject_SetLocation)(m_aisShapeInst, &matrix);
}

void TOCC_Part::DoDisplay()
{
    if (m_aisShapeInst == 0)
        return;
    ApplyDisplayValues(*this, m_aisShapeInst);
    if (TOCC_Proxy* proxy = OccProxy())
        proxy->Display(m_aisShapeInst);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TOCC_Part, "NLib5.Occ.Part")
{
    c.Property(u"Hash", &TOCC_Part::Hash, &TOCC_Part::SetHash);
    c.Property(u"RefCount", &TOCC_Part::RefCount);
}
