#pragma once

#include "nlib/occ/TOCC_RecordPart.h"

namespace nlib {

/// A flat steel bar: Width x WallThickness from x = -Width/2, y = 0, extruded along +Z by Length.
/// Parameters: 1 Length, 2 Width, 3 WallThickness. Each change has the shape made again at the next
/// make pass.
class TFlatSteelPart : public TOCC_RecordPart<TFlatSteelData> {
    NL_OBJECT(TFlatSteelPart, TOCC_Part)
public:
    using TOCC_RecordPart::TOCC_RecordPart;

    /// The record field of parameter `index`; 0 for any other number.
    double GetParam(int32_t index) const;
    /// Stores the field of parameter `index`, a new value having the shape made again; any
    /// other number changes nothing and invalidates nothing.
    void SetParam(int32_t index, double value);
    double Length() const { return GetParam(1); }
    void SetLength(double value) { SetParam(1, value); }
    double Width() const { return GetParam(2); }
    void SetWidth(double value) { SetParam(2, value); }
    double WallThickness() const { return GetParam(3); }
    void SetWallThickness(double value) { SetParam(3, value); }

    /// OCC_MakeFlatSteel with the record as it is.
    bool CreateShape(TOCC_ResultData& result) override;
};

} // namespace nlib
