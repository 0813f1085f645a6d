#pragma once

#include "nlib/core/TNLSVAction.h"
#include "nlib/math/TNLAngle.h"
#include "nlib/math/TNLPoint3D.h"

namespace tdb40 {
class TBauCustomRundrohrEBO;
} // namespace tdb40

namespace k40 {

/// Where a nozzle meets a dished head: the chord of the nozzle's cylinder on the head's outer
/// contour, in the chamber's coordinates with Z 0 at the head's apex, and the direction the
/// nozzle stands in there. The head is not owned and not stored; the results are.
class Tk40CalcKloepperbodenIntersection : public nlib::TNLSVAction {
    NL_OBJECT(Tk40CalcKloepperbodenIntersection, nlib::TNLSVAction)
public:
    explicit Tk40CalcKloepperbodenIntersection(nlib::TNLCustomNode* parent = nullptr);
    Tk40CalcKloepperbodenIntersection(nlib::TNLCustomNode* parent, double APosOffset, double AStutzenDurchm,
                                      tdb40::TBauCustomRundrohrEBO* ABauKloepperb);

    /// Without head, or when the head finds no chord, the results stay as they are.
    void Execute() override;

    double PosOffset() const { return FPosOffset; }
    double StutzenDurchm() const { return FStutzenDurchm; }
    const nlib::TNLPoint3D& IntersectPoint() const { return FIntersectPoint; }
    const nlib::TNLPoint3D& IntersectPointA() const { return FIntersectPointA; }
    const nlib::TNLPoint3D& IntersectPointB() const { return FIntersectPointB; }
    nlib::TNLAngle Direction() const { return FDirection; }

private:
    double FPosOffset = 0;
    double FStutzenDurchm = 0;
    tdb40::TBauCustomRundrohrEBO* FBauKloepperb = nullptr;
    nlib::TNLPoint3D FIntersectPoint{};
    nlib::TNLPoint3D FIntersectPointA{};
    nlib::TNLPoint3D FIntersectPointB{};
    nlib::TNLAngle FDirection{};
};

void RegisterTypesOfTk40CalcKloepperbodenIntersection();

} // namespace k40
