#pragma once

#include "k40/isolierung/Tk40MFIsoAbschn.h"

namespace k40 {

/// Mineral-fibre shells of a separator's section: the section insulation's MF kind under a class of its own.
class Tk40HYSMFIsoAbschn : public Tk40MFIsoAbschn {
    NL_OBJECT(Tk40HYSMFIsoAbschn, Tk40MFIsoAbschn)
public:
    using Tk40MFIsoAbschn::Tk40MFIsoAbschn;
};

void RegisterTypesOfTk40HYSMFIsoAbschn();

} // namespace k40
