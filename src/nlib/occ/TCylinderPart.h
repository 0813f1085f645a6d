#pragma once

#include "nlib/occ/TOCC_RecordPart.h"

namespace nlib {

/// A solid cylinder standing on the XY plane, axis +Z. A cylinder of Diameter or Height at most
/// 0.001 has no shape: it succeeds without asking the bridge.
/// Parameters: 1 Diameter, 2 Height. Each change has the shape made again at the next make pass.
class TCylinderPart : public TOCC_RecordPart<TCylinderData> {
    NL_OBJECT(TCylinderPart, TOCC_Part)
public:
    using TOCC_RecordPart::TOCC_RecordPart;

    /// The record field of parameter `index`; 0 for any other number.
    double GetParam(int32_t index) const;
    /// Stores the field of parameter `index`, a new value having the shape made again; any
    /// other number changes nothing and invalidates nothing.
    void SetParam(int32_t index, double value);
    double Diameter() const { return GetParam(1); }
    void SetDiameter(double value) { SetParam(1, value); }
    double Height() const { return GetParam(2); }
    void SetHeight(double value) { SetParam(2, value); }

    /// OCC_MakeCylinder with the record as it is when both dimensions exceed 0.001; otherwise
    /// success with no shape and no call.
    bool CreateShape(TOCC_ResultData& result) override;
};

} // namespace nlib
