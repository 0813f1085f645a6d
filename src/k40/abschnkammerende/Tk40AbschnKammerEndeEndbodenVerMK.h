#pragma once

#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndboden.h"

namespace k40 {

/// The end of a multi-chamber distributor. Its end-cap kinds come with the multi-chamber ends; until then it follows the end-cap end's rules.
class Tk40AbschnKammerEndeEndbodenVerMK : public Tk40AbschnKammerEndeEndbodenVer {
    NL_OBJECT(Tk40AbschnKammerEndeEndbodenVerMK, Tk40AbschnKammerEndeEndbodenVer)
public:
    using Tk40AbschnKammerEndeEndbodenVer::Tk40AbschnKammerEndeEndbodenVer;
};

void RegisterTypesOfTk40AbschnKammerEndeEndbodenVerMK();

} // namespace k40
