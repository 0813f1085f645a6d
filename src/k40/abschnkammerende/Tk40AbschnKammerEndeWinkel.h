#pragma once

#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"

namespace k40 {

/// The mitred end at an angle link. Its mitre comes with the angled ends; until then it follows the plain end's rules.
class Tk40AbschnKammerEndeWinkel : public Tk40AbschnKammerEnde {
    NL_OBJECT(Tk40AbschnKammerEndeWinkel, Tk40AbschnKammerEnde)
public:
    using Tk40AbschnKammerEnde::Tk40AbschnKammerEnde;
};

void RegisterTypesOfTk40AbschnKammerEndeWinkel();

} // namespace k40
