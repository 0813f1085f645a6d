#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/util/TNLEvent.h"
#include "tdb40/types/TDB40Types.h"

#include <cstdint>

// What the chambers and sections read of the segments of a nozzle: the placement of a
// segment's outer end, the kind of an end piece and the socket part of an automatic nozzle's
// socket end piece, and the callbacks of the bore iterations. The segments themselves
// implement these interfaces.

namespace nlib {
class TNLSVBoolean;
template<class T>
class TNLLinkSuperValueT;
} // namespace nlib

namespace tdb40 {
class TBauMuffe;
class Tk40SVPosition3D;
} // namespace tdb40

namespace k40 {

class Tk40Bohrung;

/// A segment of a nozzle's chain.
class Ik40StutzenSegment {
public:
    /// The placement value of the segment's outer end.
    virtual tdb40::Tk40SVPosition3D* GetSVPositionB() const = 0;

protected:
    ~Ik40StutzenSegment() = default;
};

/// The end piece of a nozzle.
class Ik40StuAbschluss : public virtual Ik40StutzenSegment {
public:
    /// Whether the end piece is a vertical connection socket.
    virtual nlib::TNLSVBoolean* GetSVIsVertAnschlMuffe() const = 0;

protected:
    ~Ik40StuAbschluss() = default;
};

/// The socket end piece of an automatic nozzle; a caller recognises this kind of end piece by
/// asking for this interface.
class Ik40MuffeAutoStuAbschluss : public virtual Ik40StuAbschluss {
public:
    /// The link value to the socket part.
    virtual nlib::TNLLinkSuperValueT<tdb40::TBauMuffe>* GetSVBauMuffeLink() const = 0;

protected:
    ~Ik40MuffeAutoStuAbschluss() = default;
};

/// One bore of a nozzle into a chamber wall (lengths in mm).
class Ik40Bohrung {
public:
    virtual int32_t GetKammerIndex() const = 0;
    virtual nlib::TNLSide GetSide() const = 0;
    virtual tdb40::TWerkstoffTyp GetWerkstoffTyp() const = 0;
    virtual double GetKammerWandst() const = 0;
    virtual double GetStutzenDurchm() const = 0;
    virtual double GetStutzenInnenDurchm() const = 0;
    virtual double GetStutzenWandst() const = 0;
    virtual double GetDurchm() const = 0;
    virtual double GetWandst() const = 0;
    virtual double GetSchweissnahtLaenge() const = 0;

protected:
    ~Ik40Bohrung() = default;
};

/// The callbacks of the bore iterations: one bore (or its interface) and the abort flag; the
/// iteration stops after the call that sets the flag.
using Tk40BohrungMethod = nlib::TNLEvent<void(Tk40Bohrung* ABohrung, bool& AAbort)>;
using Tk40BohrungIntfMethod = nlib::TNLEvent<void(Ik40Bohrung* ABohrung, bool& AAbort)>;

} // namespace k40
