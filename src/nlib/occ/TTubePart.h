#pragma once

#include "nlib/occ/TOCC_Part.h"

namespace nlib {

/// A round tube standing on the XY plane, axis +Z; its bore is Diameter/2 - WallThickness.
/// Parameters: 1 Diameter, 2 Length, 3 WallThickness. Each change has the shape made again at the
/// next make pass.
class TTubePart : public TOCC_Part {
    NL_OBJECT(TTubePart, TOCC_Part)
public:
    using TOCC_Part::TOCC_Part;

    /// The record field of parameter `index`; 0 for any other number.
    double GetParam(int32_t index) const;
    /// Stores the field of parameter `index` and has the shape made again; any other number
    /// changes nothing and invalidates nothing.
    void SetParam(int32_t index, double value);
    double Diameter() const { return GetParam(1); }
    void SetDiameter(double value) { SetParam(1, value); }
    double Length() const { return GetParam(2); }
    void SetLength(double value) { SetParam(2, value); }
    double WallThickness() const { return GetParam(3); }
    void SetWallThickness(double value) { SetParam(3, value); }

    /// The record handed to the bridge, all zero at creation.
    const TTubeData& Data() const { return m_data; }
    /// OCC_MakeTube with the record as it is.
    bool CreateShape(TOCC_ResultData& result) override;

private:
    TTubeData m_data{};
};

} // namespace nlib
