#pragma once

#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndboden.h"

namespace k40 {

/// The end of a separator's chamber: the bottom on the left, the top on the right. Its caps and
/// baffle plate come with the separator ends; until then it follows the end-cap end's rules.
class Tk40AbschnKammerEndeEndbodenHYS : public Tk40AbschnKammerEndeEndboden {
    NL_OBJECT(Tk40AbschnKammerEndeEndbodenHYS, Tk40AbschnKammerEndeEndboden)
public:
    using Tk40AbschnKammerEndeEndboden::Tk40AbschnKammerEndeEndboden;
};

/// The end of a small separator.
class Tk40AbschnKammerEndeEndbodenHYSKlein : public Tk40AbschnKammerEndeEndbodenHYS {
    NL_OBJECT(Tk40AbschnKammerEndeEndbodenHYSKlein, Tk40AbschnKammerEndeEndbodenHYS)
public:
    using Tk40AbschnKammerEndeEndbodenHYS::Tk40AbschnKammerEndeEndbodenHYS;
};

/// The end of a square separator, with or without cleaning opening.
class Tk40AbschnKammerEndeEndbodenHYSVierkant : public Tk40AbschnKammerEndeEndbodenHYS {
    NL_OBJECT(Tk40AbschnKammerEndeEndbodenHYSVierkant, Tk40AbschnKammerEndeEndbodenHYS)
public:
    using Tk40AbschnKammerEndeEndbodenHYS::Tk40AbschnKammerEndeEndbodenHYS;
};

/// The end of a round separator, with or without cleaning opening.
class Tk40AbschnKammerEndeEndbodenHYSRund : public Tk40AbschnKammerEndeEndbodenHYS {
    NL_OBJECT(Tk40AbschnKammerEndeEndbodenHYSRund, Tk40AbschnKammerEndeEndbodenHYS)
public:
    using Tk40AbschnKammerEndeEndbodenHYS::Tk40AbschnKammerEndeEndbodenHYS;
};

void RegisterTypesOfTk40AbschnKammerEndeEndbodenHYS();

} // namespace k40
