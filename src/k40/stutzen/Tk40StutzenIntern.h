#pragma once

// Small rules the nozzle's topic files share (values and validators, placement, slots).

#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValue.h"
#include "tdb40/types/TDB40Types.h"
#include "nlib/core/NLib5Types.h"

namespace nlib {
class TypeInfo;
}

namespace k40 {
class Tk40Stutzen;
}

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

/// The closing segment of an automatic nozzle, by the type its definition gives; on a socket
/// by the type fitted into it (a flange, a thread or a socket), which is then waited for.
/// nullptr for a type without one; false while waiting.
bool ValidGetAutoAbschlussKlasse(nlib::TNLSuperValue* ASender, const Tk40Stutzen& AStutzen,
                                 const nlib::TypeInfo*& AKlasse);

/// The closing segment of a LUNOX connection: a flange or a thread, the LUNOX parts where the
/// connection's diameter is fixed; nullptr for any other type.
const nlib::TypeInfo* LunoxAbschlussKlasse(tdb40::TLunoxAnschlussTyp AAnschlussTyp, tdb40::TStutzenTyp ATyp);

} // namespace k40::detail

namespace k40 {

// The names the nozzle's topic files use unqualified.
using detail::IsStirnSeite;
using detail::LunoxAbschlussKlasse;
using detail::SetFromOutside;
using detail::ValidGetAutoAbschlussKlasse;
using detail::ValueOr0;
using tdb40::TStutzenTyp;
using tdb40::TVerteilerTyp;

} // namespace k40
