#pragma once

#include "nlib/occ/TOCC_RecordPart.h"

namespace nlib {

/// A round tube standing on the XY plane, axis +Z; its bore is Diameter/2 - WallThickness.
/// Parameters: 1 Diameter, 2 Length, 3 WallThickness. Each change has the shape made again at the
/// next make pass.
class TTubePart : public TOCC_RecordPart<TTubeData> {
    NL_OBJECT(TTubePart, TOCC_Part)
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

    /// OCC_MakeTube with the record as it is.
    bool CreateShape(TOCC_ResultData& result) override;
};

} // namespace nlib
