#pragma once

#include "k40/stutzensegment/Tk40StutzenSegment.h"
#include "nlib/core/TNLObjectSuperValueT.h"

// The connection segments: the first segment of every nozzle, joining the chamber, and its
// kinds by chamber and wall. The kinds' own rules (bores, sleeves, tubes) come with them.

namespace k40 {

/// The connection of a nozzle to its chamber (slot 0). Its end A is the nozzle's absolute
/// placement.
class Tk40StuAnschluss : public Tk40StutzenSegment, public Ik40StuAnschluss {
    NL_OBJECT(Tk40StuAnschluss, Tk40StutzenSegment)
public:
    using Tk40StutzenSegment::Tk40StutzenSegment;

    QString GetShortName() const override;
    tdb40::Tk40StutzenSegmentTyp GetStutzenSegmentTyp() const override { return tdb40::Tk40StutzenSegmentTyp::Anschluss; }
    /// The nozzle's absolute placement.
    void ValidateMatrixA(nlib::TNLSuperValue* ASender, bool& AValid) override;
};

/// The connection on the shell of a round-tube chamber.
class Tk40RundrohrStuAnschluss : public Tk40StuAnschluss {
    NL_OBJECT(Tk40RundrohrStuAnschluss, Tk40StuAnschluss)
public:
    using Tk40StuAnschluss::Tk40StuAnschluss;
};

/// The connection on the shell of a round separator.
class Tk40HYSRundrohrStuAnschluss : public Tk40RundrohrStuAnschluss {
    NL_OBJECT(Tk40HYSRundrohrStuAnschluss, Tk40RundrohrStuAnschluss)
public:
    using Tk40RundrohrStuAnschluss::Tk40RundrohrStuAnschluss;
};

/// The connection of a round-tube TypQ distributor passing other chambers.
class Tk40MultiRundrohrStuAnschluss : public Tk40RundrohrStuAnschluss {
    NL_OBJECT(Tk40MultiRundrohrStuAnschluss, Tk40RundrohrStuAnschluss)
public:
    using Tk40RundrohrStuAnschluss::Tk40RundrohrStuAnschluss;
};

/// The connection on a flat wall of a square chamber.
class Tk40VierkantStuAnschluss : public Tk40StuAnschluss {
    NL_OBJECT(Tk40VierkantStuAnschluss, Tk40StuAnschluss)
public:
    using Tk40StuAnschluss::Tk40StuAnschluss;
};

/// The connection on a square separator.
class Tk40HYSVierkantStuAnschluss : public Tk40VierkantStuAnschluss {
    NL_OBJECT(Tk40HYSVierkantStuAnschluss, Tk40VierkantStuAnschluss)
public:
    using Tk40VierkantStuAnschluss::Tk40VierkantStuAnschluss;
};

/// The connection reaching the other chamber of a double chamber through an intermediate tube.
class Tk40DoppelkammerStuAnschluss : public Tk40VierkantStuAnschluss {
    NL_OBJECT(Tk40DoppelkammerStuAnschluss, Tk40VierkantStuAnschluss)
public:
    using Tk40VierkantStuAnschluss::Tk40VierkantStuAnschluss;
};

/// The connection of a square TypQ distributor passing other chambers.
class Tk40MultikammerStuAnschluss : public Tk40VierkantStuAnschluss {
    NL_OBJECT(Tk40MultikammerStuAnschluss, Tk40VierkantStuAnschluss)
public:
    using Tk40VierkantStuAnschluss::Tk40VierkantStuAnschluss;
};

/// Base of the connections of automatic nozzles.
class Tk40AutoStuAnschluss : public Tk40StuAnschluss {
    NL_OBJECT(Tk40AutoStuAnschluss, Tk40StuAnschluss)
public:
    using Tk40StuAnschluss::Tk40StuAnschluss;
};

/// The connection of an automatic nozzle on a flat wall.
class Tk40VierkantAutoStuAnschluss : public Tk40AutoStuAnschluss {
    NL_OBJECT(Tk40VierkantAutoStuAnschluss, Tk40AutoStuAnschluss)
public:
    using Tk40AutoStuAnschluss::Tk40AutoStuAnschluss;
};

/// The connection of a LUNOX nozzle of fixed connection diameter.
class Tk40LunoxAutoStuAnschluss : public Tk40AutoStuAnschluss {
    NL_OBJECT(Tk40LunoxAutoStuAnschluss, Tk40AutoStuAnschluss)
public:
    using Tk40AutoStuAnschluss::Tk40AutoStuAnschluss;
};

/// The connection of an automatic nozzle reaching the other chamber of a double chamber.
class Tk40DoppelkammerAutoStuAnschluss : public Tk40VierkantAutoStuAnschluss {
    NL_OBJECT(Tk40DoppelkammerAutoStuAnschluss, Tk40VierkantAutoStuAnschluss)
public:
    using Tk40VierkantAutoStuAnschluss::Tk40VierkantAutoStuAnschluss;
};

/// The connection of an automatic nozzle of a TypQ boiler distributor passing other chambers.
class Tk40MultikammerAutoStuAnschluss : public Tk40VierkantAutoStuAnschluss {
    NL_OBJECT(Tk40MultikammerAutoStuAnschluss, Tk40VierkantAutoStuAnschluss)
public:
    using Tk40VierkantAutoStuAnschluss::Tk40VierkantAutoStuAnschluss;
};

/// The connection on an end face.
class Tk40StirnStuAnschluss : public Tk40StuAnschluss {
    NL_OBJECT(Tk40StirnStuAnschluss, Tk40StuAnschluss)
public:
    using Tk40StuAnschluss::Tk40StuAnschluss;
};

/// The connection on the end face of a round-tube chamber.
class Tk40RundrohrStirnStuAnschluss : public Tk40StirnStuAnschluss {
    NL_OBJECT(Tk40RundrohrStirnStuAnschluss, Tk40StirnStuAnschluss)
public:
    using Tk40StirnStuAnschluss::Tk40StirnStuAnschluss;
};

/// The connection of a round separator's drain on its end face.
class Tk40HYSRundrohrStirnStuAnschluss : public Tk40RundrohrStirnStuAnschluss {
    NL_OBJECT(Tk40HYSRundrohrStirnStuAnschluss, Tk40RundrohrStirnStuAnschluss)
public:
    using Tk40RundrohrStirnStuAnschluss::Tk40RundrohrStirnStuAnschluss;
};

/// The connection on the end face of a square chamber.
class Tk40VierkantStirnStuAnschluss : public Tk40StirnStuAnschluss {
    NL_OBJECT(Tk40VierkantStirnStuAnschluss, Tk40StirnStuAnschluss)
public:
    using Tk40StirnStuAnschluss::Tk40StirnStuAnschluss;
};

/// The connection on the end face of a double chamber.
class Tk40DoppelkammerStirnStuAnschluss : public Tk40VierkantStirnStuAnschluss {
    NL_OBJECT(Tk40DoppelkammerStirnStuAnschluss, Tk40VierkantStirnStuAnschluss)
public:
    using Tk40VierkantStirnStuAnschluss::Tk40VierkantStirnStuAnschluss;
};

/// The connection on the end face of a TypQ chamber.
class Tk40MultikammerStirnStuAnschluss : public Tk40VierkantStirnStuAnschluss {
    NL_OBJECT(Tk40MultikammerStirnStuAnschluss, Tk40VierkantStirnStuAnschluss)
public:
    using Tk40VierkantStirnStuAnschluss::Tk40VierkantStirnStuAnschluss;
};

/// The connection of an automatic nozzle on an end face.
class Tk40StirnAutoStuAnschluss : public Tk40AutoStuAnschluss {
    NL_OBJECT(Tk40StirnAutoStuAnschluss, Tk40AutoStuAnschluss)
public:
    using Tk40AutoStuAnschluss::Tk40AutoStuAnschluss;
};

/// The connection of an automatic nozzle on a square end face.
class Tk40VierkantStirnAutoStuAnschluss : public Tk40StirnAutoStuAnschluss {
    NL_OBJECT(Tk40VierkantStirnAutoStuAnschluss, Tk40StirnAutoStuAnschluss)
public:
    using Tk40StirnAutoStuAnschluss::Tk40StirnAutoStuAnschluss;
};

/// The connection of an automatic nozzle on a double chamber's end face.
class Tk40DoppelkammerStirnAutoStuAnschluss : public Tk40VierkantStirnAutoStuAnschluss {
    NL_OBJECT(Tk40DoppelkammerStirnAutoStuAnschluss, Tk40VierkantStirnAutoStuAnschluss)
public:
    using Tk40VierkantStirnAutoStuAnschluss::Tk40VierkantStirnAutoStuAnschluss;
};

/// The connection of an automatic nozzle on a TypQ end face.
class Tk40MultikammerStirnAutoStuAnschluss : public Tk40VierkantStirnAutoStuAnschluss {
    NL_OBJECT(Tk40MultikammerStirnAutoStuAnschluss, Tk40VierkantStirnAutoStuAnschluss)
public:
    using Tk40VierkantStirnAutoStuAnschluss::Tk40VierkantStirnAutoStuAnschluss;
};

/// The connection of a separator's standing foot on its bottom head.
class Tk40HYSStandfussAnschluss : public Tk40StirnStuAnschluss {
    NL_OBJECT(Tk40HYSStandfussAnschluss, Tk40StirnStuAnschluss)
public:
    using Tk40StirnStuAnschluss::Tk40StirnStuAnschluss;
};

using TSVStuAnschluss = nlib::TNLObjectSuperValueT<Tk40StuAnschluss>;

void RegisterTypesOfTk40StuAnschluss();

} // namespace k40
