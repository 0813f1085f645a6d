/*
 * Supplies the left closing link's angle, matrices and start position, and registers the three
 * closing link classes. ValidateWinkel brings the angle into the range from 0 up to, but not
 * including, 360; ValidateRelMatrix waits for it and makes a rotation of it. Absolute matrix and
 * position get a start value on first validation only and are kept after that.
 */
#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "tdb40/types/Tk40Position3D.h"

#include <cmath>

using namespace nlib;
using namespace tdb40;

namespace k40 {

void Tk40LiAbschlAbschnVerkn::ValidateWinkel(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->IsInit())
        GetSVWinkel()->SetTypedValue(180.0);
    // fmod keeps the sign of its first argument: -90 stays -90 and becomes 270 below, while 540
    // becomes 180.
    double winkel = std::fmod(GetSVWinkel()->TypedValue(), 360.0);
    if (winkel < 0)
        winkel += 360.0;
    // fmod of a tiny negative angle plus 360 may round up to 360 itself.
    if (winkel >= 360.0)
        winkel = 0;
    SetDouble(ASender, AValid, winkel);
}

void Tk40LiAbschlAbschnVerkn::ValidateRelMatrix(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {GetSVWinkel()}))
        return;
    // The default of 180 gives no turn at all, 270 a quarter turn.
    GetSVRelMatrix()->SetTypedValue(TNLMatrix3D::CreateRotationZ((GetSVWinkel()->TypedValue() - 180) * cDegToRad));
    AValid = true;
}

void Tk40LiAbschlAbschnVerkn::ValidateAbsMatrixA(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->IsInit())
        GetSVAbsMatrixA()->SetTypedValue(TNLMatrix3D::Identity());
    AValid = true;
}

void Tk40LiAbschlAbschnVerkn::ValidateAbsPositionA(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->IsInit())
        GetSVAbsPositionA()->SetTypedValue(Tk40Position3D(TNLPoint3D{}));
    AValid = true;
}

NL_REGISTER_CLASS(Tk40AbschlussAbschnVerkn, "K40.Abschnitt.AbschlussVerkn") {}
NL_REGISTER_CLASS(Tk40LiAbschlAbschnVerkn, "K40.Abschnitt.AbschlussVerkn") {}
NL_REGISTER_CLASS(Tk40ReAbschlAbschnVerkn, "K40.Abschnitt.AbschlussVerkn") {}

void RegisterTypesOfTk40AbschlussAbschnVerkn()
{
    TypeOf<Tk40AbschlussAbschnVerkn>();
    TypeOf<Tk40LiAbschlAbschnVerkn>();
    TypeOf<Tk40ReAbschlAbschnVerkn>();
}

} // namespace k40
