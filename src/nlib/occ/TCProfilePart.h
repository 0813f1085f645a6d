#pragma once

#include "nlib/occ/TOCC_RecordPart.h"

namespace nlib {

/// A C profile: its cross-section in the XY plane, symmetric about the Y axis across Width from
/// y = 0 upwards, extruded along +Z by Length.
/// Parameters: 1 Length, 2 Height, 3 Width, 4 Slot, 5 WallThickness, 6 OuterRadius1, 7
/// OuterRadius2. Each change has the shape made again at the next make pass.
class TCProfilePart : public TOCC_RecordPart<TCProfileData> {
    NL_OBJECT(TCProfilePart, TOCC_Part)
public:
    using TOCC_RecordPart::TOCC_RecordPart;

    /// The record field of parameter `index`; 0 for any other number.
    double GetParam(int32_t index) const;
    /// Stores the field of parameter `index`, a new value having the shape made again; any
    /// other number changes nothing and invalidates nothing.
    void SetParam(int32_t index, double value);
    double Length() const { return GetParam(1); }
    void SetLength(double value) { SetParam(1, value); }
    double Height() const { return GetParam(2); }
    void SetHeight(double value) { SetParam(2, value); }
    double Width() const { return GetParam(3); }
    void SetWidth(double value) { SetParam(3, value); }
    double Slot() const { return GetParam(4); }
    void SetSlot(double value) { SetParam(4, value); }
    double WallThickness() const { return GetParam(5); }
    void SetWallThickness(double value) { SetParam(5, value); }
    double OuterRadius1() const { return GetParam(6); }
    void SetOuterRadius1(double value) { SetParam(6, value); }
    double OuterRadius2() const { return GetParam(7); }
    void SetOuterRadius2(double value) { SetParam(7, value); }

    /// OCC_MakeCProfile with the record as it is.
    bool CreateShape(TOCC_ResultData& result) override;
};

} // namespace nlib
