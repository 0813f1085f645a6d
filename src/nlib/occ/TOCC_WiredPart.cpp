/*
 * Collects contour points and holes and hands them as plain arrays to the bridge's prism or
 * revolve function. Each accepted change reports TOCC_UpdateState::Made through Update, and
 * CreateShape reads whatever the arrays hold when it runs. Both CreateShape overrides refuse an
 * empty wire through CheckWire before they reach the bridge.
 */
#include "nlib/occ/TOCC_WiredPart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/occ/OccExports.h"

#include <cstring>

namespace nlib {

void TOCC_WiredPart::AddWirePoint(double x, double y, double r)
{
    // Only the direct predecessor is compared, so a contour may return to an earlier point. After
    // ClearWire the first point is accepted untested and calls Update, which ClearWire itself does
    // not.
    if (!m_wirePointArray.empty()) {
        const TOCC_WirePointRec& last = m_wirePointArray.back();
        if (SameValue(last.X, x) && SameValue(last.Y, y) && SameValue(last.R, r))
            return;
    }
    m_wirePointArray.push_back({x, y, r});
    Update(TOCC_UpdateState::Made);
}

bool TOCC_WiredPart::CheckWire(TOCC_ResultData& result) const
{
    if (!m_wirePointArray.empty())
        return true;
    // Without a point the bridge has no face to build; say so instead of leaving it to a
    // kernel failure (the error entry names the part).
    static constexpr char kText[] = "Die Kontur hat keine Punkte";
    // sizeof counts the terminating zero, 28 bytes for 27 characters, so the copy below ends the
    // message as well.
    static_assert(sizeof(kText) <= sizeof(result.Message));
    std::memcpy(result.Message, kText, sizeof(kText));
    return false;
}

void TOCC_PrismPart::SetPrismLength(double value)
{
    // Compared exactly, so even a tiny change counts as new, unlike the tolerant test for points.
    if (m_prismLength == value)
        return;
    m_prismLength = value;

    Update(TOCC_UpdateState::Made);
}

void TOCC_PrismPart::AddHole(double x, double y, double d)
{
    m_holeArray.push_back({x, y, d});
    Update(TOCC_UpdateState::Made);
}

bool TOCC_PrismPart::CreateShape(TOCC_ResultData& result)
{
    // Returns ahead of CheckWire, so when length and points are both lacking no contour message is
    // written.
    if (IsZero(m_prismLength))
        return false;
    if (!CheckWire(result))
        return false;
    // Without holes the count is 0 and data() may be null.
    return NLIB_OCC(OCC_MakePrism)(PointCount(), WirePoints(), HoleCount(), m_holeArray.data(), m_prismLength,
                                   &result);
}

bool TOCC_RevolPart::CreateShape(TOCC_ResultData& result)
{
    if (!CheckWire(result))
        return false;
    return NLIB_OCC(OCC_MakeRevol)(PointCount(), WirePoints(), &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TOCC_WiredPart, "NLib5.Occ.Part.Wired")
{
    c.Property(u"PointCount", &TOCC_WiredPart::PointCount);
}
NL_REGISTER_CLASS(TOCC_PrismPart, "NLib5.Occ.Part.Wired")
{
    c.Property(u"PrismLength", &TOCC_PrismPart::PrismLength, &TOCC_PrismPart::SetPrismLength);
    c.Property(u"HoleCount", &TOCC_PrismPart::HoleCount);
}
NL_REGISTER_CLASS(TOCC_RevolPart, "NLib5.Occ.Part.Wired") {}
