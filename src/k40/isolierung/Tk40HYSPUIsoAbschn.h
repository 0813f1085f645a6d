#pragma once

#include "k40/isolierung/Tk40IsoAbschn.h"

namespace k40 {

/// Polyurethane shells of a separator's section: the section insulation's PU kind under a class of its own.
class Tk40HYSPUIsoAbschn : public Tk40PUIsoAbschn {
    NL_OBJECT(Tk40HYSPUIsoAbschn, Tk40PUIsoAbschn)
public:
    using Tk40PUIsoAbschn::Tk40PUIsoAbschn;
};

void RegisterTypesOfTk40HYSPUIsoAbschn();

} // namespace k40
