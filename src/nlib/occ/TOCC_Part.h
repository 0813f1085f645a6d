#pragma once

#include "nlib/occ/TOCC_Node.h"

namespace nlib {

class TOCC_Plane;

/// A scene leaf holding one displayable solid of K40OCC (one owned reference). Part kinds
/// override CreateShape to build it; a part with a non-empty hash shares the geometry of
/// every part of the same hash through the document's shape cache.
class TOCC_Part : public TOCC_Node {
    NL_OBJECT(TOCC_Part, TOCC_Node)
public:
    using TOCC_Node::TOCC_Node;
    ~TOCC_Part() override;

    TOCC_Handle AIS_ShapeInst() const { return m_aisShapeInst; }
    TOCC_Handle OccInstance() const { return m_aisShapeInst; }
    /// Releases the held shape and shares `handle` (one more reference on it).
    void SetAIS_ShapeInst(TOCC_Handle handle);
    const QString& Hash() const { return m_hash; }
    void SetHash(const QString& hash) { m_hash = hash; }
    /// The held shape's reference count, -1 without shape.
    int32_t RefCount() const;

    virtual void ReleaseShape();
    /// Fills the record with a new shape; false with the failure in the record's message.
    virtual bool CreateShape(TOCC_ResultData& result);
    /// Subtracts the part's (placed) shape; a part cut away completely holds no shape.
    virtual void Cut(TOCC_Part* part);
    /// Subtracts the half-space of the plane.
    virtual void Cut(TOCC_Plane* plane);

    /// The node's values and a deep copy of a source part's shape; a failed copy raises.
    void Assign(TOCC_Node* source) override;
    void FillPartList(TOCC_HandleArray& list) override;
    TOCC_BoundingBoxData GetBoundingBox() const override;
    TNLStyleInfo GetStyleInfo() const override { return {3, 3}; }

protected:
    void DoMake() override;
    void DoArrange(const TOCC_Matrix34Data& matrix) override;
    void DoDisplay() override;

private:
    TOCC_Handle NewShape();
    void ReplaceShape(TOCC_Handle shape);

    TOCC_Handle m_aisShapeInst = 0;
    QString m_hash;
};

/// The shape's display values: the node's colour as 0x00RRGGBB, its material, transparency.
void ApplyDisplayValues(const TOCC_Node& node, TOCC_Handle handle);

} // namespace nlib
