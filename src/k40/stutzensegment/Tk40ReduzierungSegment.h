#pragma once

#include "k40/stutzensegment/Tk40StutzenSegment.h"
#include "nlib/core/TNLObjectSuperValueT.h"

namespace k40 {

/// Base of the reducer segments; the kinds tell their slot.
class Tk40ReduzierungSegment : public Tk40StutzenSegment, public Ik40ReduzierungSegment {
    NL_OBJECT(Tk40ReduzierungSegment, Tk40StutzenSegment)
public:
    using Tk40StutzenSegment::Tk40StutzenSegment;

};

/// The reducer closing the end face of a round-tube chamber down to the nozzle (slot 1).
class Tk40RundrohrStirnReduzierSegment : public Tk40ReduzierungSegment {
    NL_OBJECT(Tk40RundrohrStirnReduzierSegment, Tk40ReduzierungSegment)
public:
    using Tk40ReduzierungSegment::Tk40ReduzierungSegment;
    tdb40::Tk40StutzenSegmentTyp GetStutzenSegmentTyp() const override { return tdb40::Tk40StutzenSegmentTyp::ReduzierungRundStirn; }
};

/// The tube and reducer after the connection of a reduced TypQ nozzle (slot 3).
class Tk40VierkantPostReduzierSegment : public Tk40ReduzierungSegment {
    NL_OBJECT(Tk40VierkantPostReduzierSegment, Tk40ReduzierungSegment)
public:
    using Tk40ReduzierungSegment::Tk40ReduzierungSegment;
    tdb40::Tk40StutzenSegmentTyp GetStutzenSegmentTyp() const override { return tdb40::Tk40StutzenSegmentTyp::ReduzierungVierkantPost; }
};

using TSVReduzierungSegment = nlib::TNLObjectSuperValueT<Tk40ReduzierungSegment>;

void RegisterTypesOfTk40ReduzierungSegment();

} // namespace k40
