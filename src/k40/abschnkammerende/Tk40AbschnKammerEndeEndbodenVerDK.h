#pragma once

#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndboden.h"

namespace k40 {

/// The end of a double-chamber distributor. Its end-cap kinds come with the double-chamber ends; until then it follows the end-cap end's rules.
class Tk40AbschnKammerEndeEndbodenVerDK : public Tk40AbschnKammerEndeEndbodenVer {
    NL_OBJECT(Tk40AbschnKammerEndeEndbodenVerDK, Tk40AbschnKammerEndeEndbodenVer)
public:
    using Tk40AbschnKammerEndeEndbodenVer::Tk40AbschnKammerEndeEndbodenVer;
};

void RegisterTypesOfTk40AbschnKammerEndeEndbodenVerDK();

} // namespace k40
