/*
 * Turns the chord that a dished head reports for a nozzle into three points and a direction in
 * space. Execute asks the head for a flat line and an angle, turns and shifts the line, then lifts
 * it into the plane Y = 0. The head is held by raw pointer, so it must outlive the last Execute.
 */
#include "k40/calculate/Tk40CalcKloepperbodenIntersection.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/math/TNLLine2d.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"

#include <cmath>

using namespace nlib;

namespace k40 {

Tk40CalcKloepperbodenIntersection::Tk40CalcKloepperbodenIntersection(TNLCustomNode* parent) : TNLSVAction(parent) {}

Tk40CalcKloepperbodenIntersection::Tk40CalcKloepperbodenIntersection(TNLCustomNode* parent, double APosOffset,
                                                                     double AStutzenDurchm,
                                                                     tdb40::TBauCustomRundrohrEBO* ABauKloepperb)
    : TNLSVAction(parent), FPosOffset(APosOffset), FStutzenDurchm(AStutzenDurchm), FBauKloepperb(ABauKloepperb)
{
}

void Tk40CalcKloepperbodenIntersection::Execute()
{
    TNLSVAction::Execute();
    if (!FBauKloepperb)
        return;
    TNLLine2d line;
    TNLAngle angle;
    if (!FBauKloepperb->GetIntersection(FPosOffset, FStutzenDurchm, line, angle))
        return;
    // The head's profile plane turned upright, its apex (at the depth Breite) on Z 0.
    for (TNLPoint2d* p : {&line.A, &line.B}) {
        // Turn first, then shift: with Breite 200 the apex goes from (200, 0) to (0, 200) and then
        // to (0, 0).
        p->RotateDeg(90);
        p->Move(0, -FBauKloepperb->Breite());
    }
    // The midpoint of the chord; the flat Y becomes the Z in space.
    FIntersectPoint = TNLPoint3D((line.A.X + line.B.X) / 2, 0, (line.A.Y + line.B.Y) / 2);
    FIntersectPointA = TNLPoint3D(line.A.X, 0, line.A.Y);
    FIntersectPointB = TNLPoint3D(line.B.X, 0, line.B.Y);
    // fmod keeps the sign, hence the correction below: -30 becomes 330, while 725 becomes 5.
    double deg = std::fmod(angle.GetDeg(), 360.0);
    if (deg < 0)
        deg += 360;
    // Rounding noise around a full turn collapses to 0, so 359.99995 does not count as a direction
    // of its own.
    if (std::fabs(deg) < 0.0001 || std::fabs(deg - 360) < 0.0001)
        deg = 0;
    FDirection.SetDeg(deg);
}

NL_REGISTER_CLASS(Tk40CalcKloepperbodenIntersection, "K40.Calculate.KloepperbodenIntersection")
{
    using C = Tk40CalcKloepperbodenIntersection;
    c.Field(u"FIntersectPoint", &C::FIntersectPoint).IO();
    c.Field(u"FIntersectPointA", &C::FIntersectPointA).IO();
    c.Field(u"FIntersectPointB", &C::FIntersectPointB).IO();
    c.Field(u"FDirection", &C::FDirection).IO();
    c.Property(u"PosOffset", &C::PosOffset);
    c.Property(u"StutzenDurchm", &C::StutzenDurchm);
    c.Property(u"Direction", &C::Direction);
}

void RegisterTypesOfTk40CalcKloepperbodenIntersection() { TypeOf<Tk40CalcKloepperbodenIntersection>(); }

} // namespace k40
