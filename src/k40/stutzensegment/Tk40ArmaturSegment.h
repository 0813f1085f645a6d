#pragma once

#include "k40/stutzensegment/Tk40StutzenSegment.h"
#include "nlib/core/TNLObjectSuperValueT.h"

namespace k40 {

/// The valve of a nozzle (slot 5); on its own it never has a valve.
class Tk40ArmaturSegment : public Tk40StutzenSegment, public Ik40ArmaturSegment {
    NL_OBJECT(Tk40ArmaturSegment, Tk40StutzenSegment)
public:
    using Tk40StutzenSegment::Tk40StutzenSegment;

    tdb40::Tk40StutzenSegmentTyp GetStutzenSegmentTyp() const override { return tdb40::Tk40StutzenSegmentTyp::Armatur; }
};

/// The valve segment used in practice: a valve of a standard chosen by the user.
class Tk40SimpleArmaturSegment : public Tk40ArmaturSegment {
    NL_OBJECT(Tk40SimpleArmaturSegment, Tk40ArmaturSegment)
public:
    using Tk40ArmaturSegment::Tk40ArmaturSegment;
};

using TSVArmaturSegment = nlib::TNLObjectSuperValueT<Tk40ArmaturSegment>;

void RegisterTypesOfTk40ArmaturSegment();

} // namespace k40
