#pragma once

#include "nlib/occ/TOCC_WiredPart.h"

namespace nlib {

/// Angle steel: a prism part whose L-shaped wire, legs Width along X and Height along Y of
/// thickness WallThickness, is drawn afresh at every make and extruded by PrismLength. Holes
/// added to the part stay.
class TLProfilePart : public TOCC_PrismPart {
    NL_OBJECT(TLProfilePart, TOCC_PrismPart)
public:
    using TOCC_PrismPart::TOCC_PrismPart;

    double Height() const { return m_height; }
    double Width() const { return m_width; }
    double WallThickness() const { return m_wallThickness; }
    void SetHeight(double value);
    void SetWidth(double value);
    void SetWallThickness(double value);

    /// The seven corners (0, 0), (Width, 0), (Width, s), (s, s), (s, Height), (0, Height),
    /// (0, 0) with s = WallThickness, then the prism's shape.
    bool CreateShape(TOCC_ResultData& result) override;

private:
    double m_height = 0;
    double m_width = 0;
    double m_wallThickness = 0;
};

} // namespace nlib
