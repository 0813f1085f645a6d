#pragma once

#include "nlib/occ/TOCC_RecordPart.h"

namespace nlib {

/// A tube of Length whose last ThreadLength narrows by ThreadConeRatio per unit of length.
/// Parameters: 1 Diameter, 2 Length, 3 WallThickness, 4 ThreadLength, 5 ThreadConeRatio. Each
/// change has the shape made again at the next make pass.
class TOutsideThreadTubePart : public TOCC_RecordPart<TOutsideThreadTubeData> {
    NL_OBJECT(TOutsideThreadTubePart, TOCC_Part)
public:
    using TOCC_RecordPart::TOCC_RecordPart;

    /// The record field of parameter `index`; 0 for any other number.
    double GetParam(int32_t index) const;
    /// Stores the field of parameter `index`, a new value having the shape made again; any
    /// other number changes nothing and invalidates nothing.
    void SetParam(int32_t index, double value);
    double Diameter() const { return GetParam(1); }
    void SetDiameter(double value) { SetParam(1, value); }
    double Length() const { return GetParam(2); }
    void SetLength(double value) { SetParam(2, value); }
    double WallThickness() const { return GetParam(3); }
    void SetWallThickness(double value) { SetParam(3, value); }
    double ThreadLength() const { return GetParam(4); }
    void SetThreadLength(double value) { SetParam(4, value); }
    double ThreadConeRatio() const { return GetParam(5); }
    void SetThreadConeRatio(double value) { SetParam(5, value); }

    /// OCC_MakeOutsideThreadTube with the record as it is.
    bool CreateShape(TOCC_ResultData& result) override;
};

} // namespace nlib
