#pragma once

#include "nlib/occ/TOCC_RecordPart.h"

namespace nlib {

/// A tube bend starting at the origin along +Z and turning towards +X about a centre at
/// (Radius, 0, 0) by AngleDeg degrees.
/// Parameters: 1 Diameter, 2 WallThickness, 3 Radius, 4 AngleDeg. Each change has the shape made
/// again at the next make pass.
class TBendPart : public TOCC_RecordPart<TBendData> {
    NL_OBJECT(TBendPart, TOCC_Part)
public:
    using TOCC_RecordPart::TOCC_RecordPart;

    /// The record field of parameter `index`; 0 for any other number.
    double GetParam(int32_t index) const;
    /// Stores the field of parameter `index`, a new value having the shape made again; any
    /// other number changes nothing and invalidates nothing.
    void SetParam(int32_t index, double value);
    double Diameter() const { return GetParam(1); }
    void SetDiameter(double value) { SetParam(1, value); }
    double WallThickness() const { return GetParam(2); }
    void SetWallThickness(double value) { SetParam(2, value); }
    double Radius() const { return GetParam(3); }
    void SetRadius(double value) { SetParam(3, value); }
    double AngleDeg() const { return GetParam(4); }
    void SetAngleDeg(double value) { SetParam(4, value); }

    /// OCC_MakeBend with the record as it is.
    bool CreateShape(TOCC_ResultData& result) override;
};

} // namespace nlib
