#pragma once

#include "k40/stutzen/Tk40AutoStutzen.h"

// The automatic nozzles of hydraulic separators: each kind is a class of its own, so that a
// section makes and finds its automatic nozzles by class and ID.

namespace k40 {

/// The automatic nozzle of a hydraulic separator.
class Tk40HYSAutoStutzen : public Tk40AutoStutzen {
    NL_OBJECT(Tk40HYSAutoStutzen, Tk40AutoStutzen)
public:
    using Tk40AutoStutzen::Tk40AutoStutzen;
};

/// A flanged connection of a separator.
class Tk40HYSFlanschAnschlussStutzen : public Tk40HYSAutoStutzen {
    NL_OBJECT(Tk40HYSFlanschAnschlussStutzen, Tk40HYSAutoStutzen)
public:
    using Tk40HYSAutoStutzen::Tk40HYSAutoStutzen;
};

/// A socket connection of a small separator.
class Tk40HYSMuffeAnschlussStutzen : public Tk40HYSAutoStutzen {
    NL_OBJECT(Tk40HYSMuffeAnschlussStutzen, Tk40HYSAutoStutzen)
public:
    using Tk40HYSAutoStutzen::Tk40HYSAutoStutzen;
};

/// The drain of a separator.
class Tk40HYSEntleerungAutoStutzen : public Tk40HYSAutoStutzen {
    NL_OBJECT(Tk40HYSEntleerungAutoStutzen, Tk40HYSAutoStutzen)
public:
    using Tk40HYSAutoStutzen::Tk40HYSAutoStutzen;
};

/// The vent of a separator.
class Tk40HYSEntlueftungAutoStutzen : public Tk40HYSAutoStutzen {
    NL_OBJECT(Tk40HYSEntlueftungAutoStutzen, Tk40HYSAutoStutzen)
public:
    using Tk40HYSAutoStutzen::Tk40HYSAutoStutzen;
};

/// The cleaning opening of a separator.
class Tk40HYSReinigungsoeffnungAutoStutzen : public Tk40HYSAutoStutzen {
    NL_OBJECT(Tk40HYSReinigungsoeffnungAutoStutzen, Tk40HYSAutoStutzen)
public:
    using Tk40HYSAutoStutzen::Tk40HYSAutoStutzen;
};

/// A standing foot of a separator.
class Tk40HYSStandfussAutoStutzen : public Tk40HYSAutoStutzen {
    NL_OBJECT(Tk40HYSStandfussAutoStutzen, Tk40HYSAutoStutzen)
public:
    using Tk40HYSAutoStutzen::Tk40HYSAutoStutzen;
};

/// The temperature-sensor socket of a separator.
class Tk40HYSTempFuehlerAutoStutzen : public Tk40HYSAutoStutzen {
    NL_OBJECT(Tk40HYSTempFuehlerAutoStutzen, Tk40HYSAutoStutzen)
public:
    using Tk40HYSAutoStutzen::Tk40HYSAutoStutzen;
};

void RegisterTypesOfTk40HYSAutoStutzen();

} // namespace k40
