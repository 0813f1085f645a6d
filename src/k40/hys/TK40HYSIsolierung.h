#pragma once

#include "k40/isolierung/TK40Isolierung.h"

namespace k40 {

/// The separator's insulation: the kinds its definition offers (the insulation base's rules
/// until the kind choice exists there).
class TK40HYSIsolierung : public TK40Isolierung {
    NL_OBJECT(TK40HYSIsolierung, TK40Isolierung)
public:
    using TK40Isolierung::TK40Isolierung;
};

void RegisterTypesOfTK40HYSIsolierung();

} // namespace k40
