#pragma once

#include "k40/stutzen/Tk40AutoStutzen.h"

// The automatic nozzles of distributors: each kind is a class of its own, so that a section
// makes and finds its automatic nozzles by class and ID.

namespace k40 {

/// The automatic nozzle of a distributor.
class Tk40VerAutoStutzen : public Tk40AutoStutzen {
    NL_OBJECT(Tk40VerAutoStutzen, Tk40AutoStutzen)
public:
    using Tk40AutoStutzen::Tk40AutoStutzen;
};

/// The connection nozzle of a fixed-spacing distributor, from an automatic-nozzle definition.
class Tk40VerAutoAnschlussStutzen : public Tk40VerAutoStutzen {
    NL_OBJECT(Tk40VerAutoAnschlussStutzen, Tk40VerAutoStutzen)
public:
    using Tk40VerAutoStutzen::Tk40VerAutoStutzen;
};

/// The drain nozzle of one chamber.
class Tk40VerEntleerungAutoStutzen : public Tk40VerAutoStutzen {
    NL_OBJECT(Tk40VerEntleerungAutoStutzen, Tk40VerAutoStutzen)
public:
    using Tk40VerAutoStutzen::Tk40VerAutoStutzen;
};

/// The drain nozzle of a LUNOX distributor.
class Tk40LUNOXEntleerungAutoStutzen : public Tk40VerAutoStutzen {
    NL_OBJECT(Tk40LUNOXEntleerungAutoStutzen, Tk40VerAutoStutzen)
public:
    using Tk40VerAutoStutzen::Tk40VerAutoStutzen;
};

/// The boiler connection of a LUNOX distributor connected from below.
class Tk40LUNOXKesselanschlussAutoStutzen : public Tk40VerAutoStutzen {
    NL_OBJECT(Tk40LUNOXKesselanschlussAutoStutzen, Tk40VerAutoStutzen)
public:
    using Tk40VerAutoStutzen::Tk40VerAutoStutzen;
};

/// One nozzle of the pair that joins a chamber across a connecting link.
class Tk40VerbindungAutoStutzen : public Tk40VerAutoStutzen {
    NL_OBJECT(Tk40VerbindungAutoStutzen, Tk40VerAutoStutzen)
public:
    using Tk40VerAutoStutzen::Tk40VerAutoStutzen;
};

/// The leading nozzle of a connection pair, on the section left of the link.
class Tk40LeadingVerbindungAutoStutzen : public Tk40VerbindungAutoStutzen {
    NL_OBJECT(Tk40LeadingVerbindungAutoStutzen, Tk40VerbindungAutoStutzen)
public:
    using Tk40VerbindungAutoStutzen::Tk40VerbindungAutoStutzen;
};

/// The dependent nozzle of a connection pair, on the section right of the link.
class Tk40DependVerbindungAutoStutzen : public Tk40VerbindungAutoStutzen {
    NL_OBJECT(Tk40DependVerbindungAutoStutzen, Tk40VerbindungAutoStutzen)
public:
    using Tk40VerbindungAutoStutzen::Tk40VerbindungAutoStutzen;
};

/// The leading connection nozzle of a tube chamber.
class Tk40RundLeadingVerbindungAutoStutzen : public Tk40LeadingVerbindungAutoStutzen {
    NL_OBJECT(Tk40RundLeadingVerbindungAutoStutzen, Tk40LeadingVerbindungAutoStutzen)
public:
    using Tk40LeadingVerbindungAutoStutzen::Tk40LeadingVerbindungAutoStutzen;
};

/// The dependent connection nozzle of a tube chamber.
class Tk40RundDependVerbindungAutoStutzen : public Tk40DependVerbindungAutoStutzen {
    NL_OBJECT(Tk40RundDependVerbindungAutoStutzen, Tk40DependVerbindungAutoStutzen)
public:
    using Tk40DependVerbindungAutoStutzen::Tk40DependVerbindungAutoStutzen;
};

/// The leading connection nozzle of a square chamber.
class Tk40VierkantLeadingVerbindungAutoStutzen : public Tk40LeadingVerbindungAutoStutzen {
    NL_OBJECT(Tk40VierkantLeadingVerbindungAutoStutzen, Tk40LeadingVerbindungAutoStutzen)
public:
    using Tk40LeadingVerbindungAutoStutzen::Tk40LeadingVerbindungAutoStutzen;
};

/// The dependent connection nozzle of a square chamber.
class Tk40VierkantDependVerbindungAutoStutzen : public Tk40DependVerbindungAutoStutzen {
    NL_OBJECT(Tk40VierkantDependVerbindungAutoStutzen, Tk40DependVerbindungAutoStutzen)
public:
    using Tk40DependVerbindungAutoStutzen::Tk40DependVerbindungAutoStutzen;
};

void RegisterTypesOfTk40VerAutoStutzen();

} // namespace k40
