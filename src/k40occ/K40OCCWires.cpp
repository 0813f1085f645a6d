// Wires from point lists and prisms over them.

#include "k40occ/K40OCCFrame.h"
#include "k40occ/K40OCCOutline.h"

#include <TopoDS_Wire.hxx>

#include <vector>

using namespace k40occ;

extern "C" {

bool OCC_MakeWire(std::int32_t pointCount, const TOCC_WirePointRec* points,
                  TOCC_ResultData* result)
{
    return ResultFrame(result, [pointCount, points] {
        return NewShapeHandle(MakeWireFromPoints(pointCount, points));
    });
}

bool OCC_MakePrism(std::int32_t pointCount, const TOCC_WirePointRec* points,
                   std::int32_t holeCount, const TOCC_HoleRec* holes, double length,
                   TOCC_ResultData* result)
{
    return ResultFrame(result, [=] {
        const TopoDS_Wire outer = MakeWireFromPoints(pointCount, points);
        std::vector<TopoDS_Wire> inner;
        // Without a hole list the count is ignored and the prism is solid. A count of zero or less
        // has the same effect, as the loop then does not run.
        if (holes != nullptr) {
            for (std::int32_t i = 0; i < holeCount; ++i)
                inner.push_back(HoleWire({holes[i].X, holes[i].Y}, holes[i].Diameter));
        }
        // With no holes the vector is empty and its data pointer may be null, so only the size
        // passed beside it tells how many wires may be read.
        return ExtrudeOutline(outer, inner.data(), static_cast<int>(inner.size()), length);
    });
}

} // extern "C"
