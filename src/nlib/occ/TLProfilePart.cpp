/*
 * Draws the outline of an angle section from three stored dimensions and leaves the extrusion to
 * the prism part. A setter only stores its value and asks for a remake; CreateShape reads all
 * three when it runs, so several changes can share one make.
 */
#include "nlib/occ/TLProfilePart.h"

#include "nlib/core/RttiRegistration.h"

namespace nlib {

void TLProfilePart::SetHeight(double value)
{
    if (m_height == value)
        return;
    m_height = value;
    Update(TOCC_UpdateState::Made);
}

void TLProfilePart::SetWidth(double value)
{
    if (m_width == value)
        return;
    m_width = value;
    Update(TOCC_UpdateState::Made);
}

void TLProfilePart::SetWallThickness(double value)
{
    if (m_wallThickness == value)
        return;
    m_wallThickness = value;
    Update(TOCC_UpdateState::Made);
}

bool TLProfilePart::CreateShape(TOCC_ResultData& result)
{
    const double s = m_wallThickness;
    // Without this, a remake would add its corners to the outline of the make before.
    ClearWire();
    AddWirePoint(0, 0, 0);
    AddWirePoint(m_width, 0, 0);
    AddWirePoint(m_width, s, 0);
    AddWirePoint(s, s, 0);
    AddWirePoint(s, m_height, 0);
    AddWirePoint(0, m_height, 0);
    // Repeats the first corner to close the outline.
    AddWirePoint(0, 0, 0);
    return TOCC_PrismPart::CreateShape(result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TLProfilePart, "K40.Occ.Part.LProfile")
{
    using C = TLProfilePart;
    c.Property(u"Height", &C::Height, &C::SetHeight);
    c.Property(u"Width", &C::Width, &C::SetWidth);
    c.Property(u"WallThickness", &C::WallThickness, &C::SetWallThickness);
}
