#pragma once

#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndboden.h"

namespace k40 {

/// The end of a distributor's tube chamber. Its end-cap kind and head come with the tube ends; until then it follows the end-cap end's rules.
class Tk40AbschnKammerEndeEndbodenVerRR : public Tk40AbschnKammerEndeEndbodenVer {
    NL_OBJECT(Tk40AbschnKammerEndeEndbodenVerRR, Tk40AbschnKammerEndeEndbodenVer)
public:
    using Tk40AbschnKammerEndeEndbodenVer::Tk40AbschnKammerEndeEndbodenVer;
};

void RegisterTypesOfTk40AbschnKammerEndeEndbodenVerRR();

} // namespace k40
