#pragma once

#include "nlib/occ/TOCC_RecordPart.h"

namespace nlib {

/// A reducer revolved about +Z, DiameterBottom at z = 0 and DiameterTop at z = Length; eccentric
/// until Coaxial is set.
/// Parameters: 1 DiameterTop, 2 DiameterBottom, 3 Length, 4 WallThickness. Each change has the
/// shape made again at the next make pass.
class TReducerPart : public TOCC_RecordPart<TReducerData> {
    NL_OBJECT(TReducerPart, TOCC_Part)
public:
    using TOCC_RecordPart::TOCC_RecordPart;

    /// The record field of parameter `index`; 0 for any other number.
    double GetParam(int32_t index) const;
    /// Stores the field of parameter `index`, a new value having the shape made again; any
    /// other number changes nothing and invalidates nothing.
    void SetParam(int32_t index, double value);
    double DiameterTop() const { return GetParam(1); }
    void SetDiameterTop(double value) { SetParam(1, value); }
    double DiameterBottom() const { return GetParam(2); }
    void SetDiameterBottom(double value) { SetParam(2, value); }
    double Length() const { return GetParam(3); }
    void SetLength(double value) { SetParam(3, value); }
    double WallThickness() const { return GetParam(4); }
    void SetWallThickness(double value) { SetParam(4, value); }

    bool Coaxial() const { return m_coaxial; }
    /// Chooses the coaxial or the eccentric reducer; a change has the shape made again.
    void SetCoaxial(bool value);

    /// OCC_MakeReducerCoaxial or OCC_MakeReducerEccentric with the record as it is.
    bool CreateShape(TOCC_ResultData& result) override;

private:
    bool m_coaxial = false;
};

} // namespace nlib
