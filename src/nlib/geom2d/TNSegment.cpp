/*
 * Builds line and arc segments and completes them once their start point is known. The radius
 * constructor sets CalcM to have Calc derive the centre, whereas an arc built from a centre passes
 * through Calc unchanged.
 */
#include "nlib/geom2d/TNSegment.h"

#include <algorithm>

#include "nlib/geom2d/Geom2dErrors.h"

namespace nlib {

TNSegment::TNSegment(const TNPoint2d& ape, double ar, TNRotDir arotDir)
    : FStates(arotDir == TNRotDir::CCW ? TNSegmentStates{TNSegmentState::CCW, TNSegmentState::CalcM}
                                       : TNSegmentStates{TNSegmentState::CalcM}),
      FPe(ape), FR(ar)
{
}

TNSegment::TNSegment(const TNPoint2d& ape, const TNPoint2d& apm, TNRotDir arotDir)
    : FStates(arotDir == TNRotDir::CCW ? TNSegmentStates{TNSegmentState::CCW} : TNSegmentStates{}), FPe(ape), FPm(apm),
      FR(ape.Distance(apm))
{
}

void TNSegment::Calc(const TNPoint2d& afrom)
{
    if (IsLine()) {
        FPm = afrom == FPe ? FPe : TNPoint2d((afrom.X + FPe.X) / 2, (afrom.Y + FPe.Y) / 2);
        return;
    }
    // Coinciding end points give no chord direction and a zero length to divide by, so the centre
    // stays as it was.
    if (!FStates.Contains(TNSegmentState::CalcM) || afrom == FPe)
        return;
    const double vx = FPe.X - afrom.X;
    const double vy = FPe.Y - afrom.Y;
    const double length = std::sqrt(vx * vx + vy * vy);
    double r = FR;
    if (std::fabs(r) < length / 2) {
        // A radius a little short of half the chord is taken as a half circle.
        if (std::fabs(r) < length / 2 - 1e-5)
            geom2d::RaiseError(u"Arc Error: R<L");
        r = length / 2;
    }
    // Distance from chord to centre as a fraction of the chord: radius 5 and chord 8 give
    // sqrt(25/64 - 0.25) = 0.375, that is 3.
    double c = std::sqrt(std::max(0.0, r * r / (length * length) - 0.25));
    // (-vy, vx) points left of travel, where the centre of a short CCW arc lies; CW needs the
    // right side.
    if (RotDir() == TNRotDir::CW)
        c = -c;
    FPm = TNPoint2d(afrom.X + 0.5 * vx - c * vy, afrom.Y + 0.5 * vy + c * vx);
}

} // namespace nlib
