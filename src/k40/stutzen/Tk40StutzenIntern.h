#pragma once

// Small rules the nozzle's topic files share (values and validators, placement, slots).

#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValue.h"
#include "tdb40/types/TDB40Types.h"
#include "nlib/core/NLib5Types.h"

namespace k40::detail {

inline bool IsStirnSeite(nlib::TNLSide side) { return side == nlib::TNLSide::Left || side == nlib::TNLSide::Right; }

/// Whether a computed value was written from outside the validation (in this update or as
/// a manual value before): it stands, valid.
inline bool SetFromOutside(nlib::TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->AutoMode() && !ASender->IsUserChanged())
        return false;
    AValid = true;
    return true;
}

inline double ValueOr0(const nlib::TNLSVDouble* AValue) { return AValue ? AValue->TypedValue() : 0.0; }

} // namespace k40::detail

namespace k40 {

// The names the nozzle's topic files use unqualified.
using detail::IsStirnSeite;
using detail::SetFromOutside;
using detail::ValueOr0;
using tdb40::TStutzenTyp;
using tdb40::TVerteilerTyp;

} // namespace k40
