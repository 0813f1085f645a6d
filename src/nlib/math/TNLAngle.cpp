/*
 * Turns vectors into directions and keeps sums and differences of angles within one turn. Create
 * fills a fresh angle through SetAngle, which normalises only the atan2 result; vertical and zero
 * vectors get their value directly. The + and - operators normalise their result as well.
 */
#include "nlib/math/TNLAngle.h"

#include <cmath>

#include "nlib/core/RttiRegistration.h"
#include "nlib/math/NLib5Math.h"

namespace nlib {

TNLAngle TNLAngle::Create(double dx, double dy)
{
    TNLAngle a;
    a.SetAngle(dx, dy);
    return a;
}

TNLAngle TNLAngle::Create(double xm, double ym, double x, double y)
{
    TNLAngle a;
    a.SetAngle(xm, ym, x, y);
    return a;
}

void TNLAngle::SetAngle(double dx, double dy)
{
    if (!IsZero(dx, 0)) {
        FRadiant = std::atan2(dy, dx);
        // atan2 answers between -pi and pi, so directions below the X axis need lifting: (1, -1)
        // gives -0.785398 and ends as 5.497787.
        Normalize();
    } else if (IsZero(dy, 0)) {
        FRadiant = 0;
    } else {
        FRadiant = IsGreater(dy, 0, 0) ? cSingleHalfPi : cSingleHalfPi + cPi;
    }
}

void TNLAngle::Normalize()
{
    constexpr double cEps = 1e-5;
    if (!std::isfinite(FRadiant))
        return; // the stepping below would never end
    // Far outside one turn the stepping alone would take too long (or, beyond 2^53 turns,
    // forever): take the remainder first. Ordinary angles are stepped exactly as stated.
    if (std::fabs(FRadiant) > 64 * cSingleTwoPi)
        FRadiant = std::fmod(FRadiant, cSingleTwoPi);
    // The tolerance shifts both ends of the range: the double value of 2*pi is stepped down to
    // about -1.7e-7, which the second loop leaves alone.
    while (CompareValue(FRadiant, cSingleTwoPi, cEps) != -1)
        FRadiant -= cSingleTwoPi;
    while (CompareValue(FRadiant, 0, cEps) == -1)
        FRadiant += cSingleTwoPi;
}

// For a vector pointing straight up the cosine is about -4.4e-8 rather than 0, because SetAngle
// stores the single-precision quarter turn.
void TNLAngle::SinCos(double& sinValue, double& cosValue) const
{
    sinValue = std::sin(FRadiant);
    cosValue = std::cos(FRadiant);
}

bool operator==(TNLAngle a, TNLAngle b) { return SameValue(a.FRadiant, b.FRadiant, 0); }

TNLAngle operator+(TNLAngle a, TNLAngle b)
{
    TNLAngle r(a.FRadiant + b.FRadiant);
    r.Normalize();
    return r;
}

TNLAngle operator-(TNLAngle a, TNLAngle b)
{
    TNLAngle r(a.FRadiant - b.FRadiant);
    r.Normalize();
    return r;
}

NL_REGISTER_RECORD(TNLRad, "NLib5.Geometrie2D") { r.Field(u"FRad", &TNLRad::FRad).IO(); }
NL_REGISTER_RECORD(TNLDeg, "NLib5.Geometrie2D") { r.Field(u"FDeg", &TNLDeg::FDeg).IO(); }
NL_REGISTER_RECORD(TNLAngle, "NLib5.Geometrie2D") { r.Field(u"FRadiant", &TNLAngle::FRadiant).IO(); }

} // namespace nlib
