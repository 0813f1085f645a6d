#pragma once

#include "nlib/occ/TOCC_Node.h"

namespace nlib {

/// A scene leaf holding one displayable plane of K40OCC (through the origin, normal +Z, placed
/// by the node's transform), used as a cutting half-space. It never widens a bounding box.
class TOCC_Plane : public TOCC_Node {
    NL_OBJECT(TOCC_Plane, TOCC_Node)
public:
    using TOCC_Node::TOCC_Node;
    ~TOCC_Plane() override;

    TOCC_Handle AIS_PlaneInst() const { return m_aisPlaneInst; }
    TOCC_Handle OccInstance() const { return m_aisPlaneInst; }
    void SetAIS_PlaneInst(TOCC_Handle handle);
    int32_t RefCount() const;
    double ViewSize() const { return m_viewSize; }
    void SetViewSize(double size);

    virtual bool CreatePlane(TOCC_ResultData& result);
    void FillPartList(TOCC_HandleArray& list) override;
    TNLStyleInfo GetStyleInfo() const override { return {5, 5}; }

protected:
    void DoMake() override;
    void DoArrange(const TOCC_Matrix34Data& matrix) override;
    void DoDisplay() override;

private:
    void ReleasePlane();

    TOCC_Handle m_aisPlaneInst = 0;
    double m_viewSize = 200;
};

} // namespace nlib
