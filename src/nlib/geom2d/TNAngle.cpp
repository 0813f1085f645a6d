/*
 * Brings angles in radians into one turn and builds the angle arithmetic and comparison on that.
 * TurnNormalizeRad serves the vector constructor, Normalize, Compare and the four operators, while
 * SinCos and DXDY read the stored radians as they are. The operators leave their operands alone
 * and return a normalised result.
 */
#include "nlib/geom2d/TNAngle.h"

#include "nlib/geom2d/Geom2dConstants.h"

namespace nlib {

using geom2d::CompareEps;
using geom2d::IsNull;
using geom2d::cEpsCoord;
using geom2d::cQuarterPi;
using geom2d::cTwoPiSingle;

namespace {

// A stepwise reduction needs one step per turn: beyond this many turns reduce with fmod first,
// so huge angles cannot stall (below it the result is bit for bit the stepwise one).
constexpr double cStepwiseLimit = 1024 * cTwoPiSingle;

double TurnNormalizeRad(double a)
{
    // Taking a full turn from an infinity leaves it infinite, so the loops below would never end.
    if (!std::isfinite(a))
        return a;
    if (std::fabs(a) > cStepwiseLimit)
        a = std::fmod(a, cTwoPiSingle);
    // Values just under a full turn are reduced as well and land slightly below 0, where the snap
    // catches them: 2*pi - 5e-5 becomes about -5e-5 and then 0.
    while (CompareEps(a, cTwoPiSingle, cEpsCoord) != -1)
        a -= cTwoPiSingle;
    while (CompareEps(a, 0, cEpsCoord) == -1)
        a += cTwoPiSingle;
    if (std::fabs(a) < cEpsCoord)
        return 0;
    if (std::fabs(a - cQuarterPi) < cEpsCoord)
        return cQuarterPi;
    if (std::fabs(a - geom2d::cPi) < cEpsCoord)
        return geom2d::cPi;
    return a;
}

} // namespace

TNAngle::TNAngle(double adx, double ady)
{
    if (!IsNull(adx))
        FRadiant.FRad = TurnNormalizeRad(std::atan2(ady, adx));
    else if (IsNull(ady))
        FRadiant.FRad = 0;
    else if (CompareEps(ady, 0, cEpsCoord) == 1)
        FRadiant.FRad = geom2d::cHalfPi;
    else
        FRadiant.FRad = geom2d::cHalfPi + 3.141592653589793;
}

void TNAngle::Normalize() { FRadiant.FRad = TurnNormalizeRad(FRadiant.FRad); }

void TNAngle::SinCos(double& asin, double& acos) const
{
    asin = std::sin(FRadiant.FRad);
    acos = std::cos(FRadiant.FRad);
}

void TNAngle::DXDY(double aradius, double& adx, double& ady) const
{
    double s = 0;
    double c = 0;
    SinCos(s, c);
    adx = aradius * c;
    ady = aradius * s;
}

int TNAngle::Compare(const TNAngle& a, const TNAngle& b)
{
    return CompareEps(TurnNormalizeRad(a.Rad()), TurnNormalizeRad(b.Rad()), cEpsCoord);
}

// The result is formed from the stored radians and normalised once: 350 + 20 degrees gives 10, and
// 10 - 20 gives 350.
TNAngle operator+(const TNAngle& a, const TNAngle& b) { return TNAngle(TNRad(TurnNormalizeRad(a.Rad() + b.Rad()))); }
TNAngle operator-(const TNAngle& a, const TNAngle& b) { return TNAngle(TNRad(TurnNormalizeRad(a.Rad() - b.Rad()))); }
TNAngle operator*(const TNAngle& a, double b) { return TNAngle(TNRad(TurnNormalizeRad(a.Rad() * b))); }
TNAngle operator/(const TNAngle& a, double b) { return TNAngle(TNRad(TurnNormalizeRad(a.Rad() / b))); }

} // namespace nlib
