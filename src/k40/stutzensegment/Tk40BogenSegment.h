#pragma once

#include "k40/stutzensegment/Tk40StutzenSegment.h"
#include "nlib/core/TNLObjectSuperValueT.h"

namespace k40 {

/// The bend of a nozzle (slot 2): a straight tube, then a catalogue bend.
class Tk40BogenSegment : public Tk40StutzenSegment, public Ik40BogenSegment {
    NL_OBJECT(Tk40BogenSegment, Tk40StutzenSegment)
public:
    using Tk40StutzenSegment::Tk40StutzenSegment;

    tdb40::Tk40StutzenSegmentTyp GetStutzenSegmentTyp() const override { return tdb40::Tk40StutzenSegmentTyp::Bogen; }
};

using TSVBogenSegment = nlib::TNLObjectSuperValueT<Tk40BogenSegment>;

void RegisterTypesOfTk40BogenSegment();

} // namespace k40
