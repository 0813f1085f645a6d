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
class TNLActionSuperValue;
class TNLSuperValue;
class TNLSVBoolean;
class TNLSVDouble;
class TNLSVInteger;
class TNLSVMatrix3D;
class TNLSuperValue;
template<class T>
class TNLLinkSuperValueT;
template<class T>
class TNLSuperValueT;
} // namespace nlib

namespace tdb40 {
class TBauMuffe;
class TBauSchutzkappe;
class TSVEN_558_1;
class TSVKammerTyp;
class Tk40SVPosition3D;
enum class TSchaltrichtung : uint8_t;
} // namespace tdb40

namespace k40 {

class Ik40AbschnKammer;
class Ik40AbschnKammerEnde;
class Ik40AbschnKammerEndeEndboden;
class Ik40Kammer;
class Tk40Bohrung;
class Ik40Bohrung;
class Ik40BohrungRundrohr;

/// The callbacks of the bore iterations: one bore (or its interface) and the abort flag; the
/// iteration stops after the call that sets the flag.
using Tk40BohrungMethod = nlib::TNLEvent<void(Tk40Bohrung* ABohrung, bool& AAbort)>;
using Tk40BohrungIntfMethod = nlib::TNLEvent<void(Ik40Bohrung* ABohrung, bool& AAbort)>;

/// A segment of a nozzle's chain: the sizes and placements of its two ends (end A towards the
/// chamber) and what it reads of its nozzle. The ValidGet operations answer false, with an
/// empty result, while what they rest on is not valid yet; true with none when there is none.
/// A node that only stands in for a segment answers none and true for all but the outer end's
/// placement.
class Ik40StutzenSegment {
public:
    virtual nlib::TNLSVDouble* GetSVDurchmA() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVWandstA() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVDurchmB() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVWandstB() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVIstLaenge() const { return nullptr; }
    virtual tdb40::TSVKammerTyp* GetSVKammerTyp() const { return nullptr; }
    virtual nlib::TNLSVInteger* GetSVKammerIndex() const { return nullptr; }
    virtual nlib::TNLSVMatrix3D* GetSVMatrixA() const { return nullptr; }
    virtual nlib::TNLSVMatrix3D* GetSVMatrixB() const { return nullptr; }
    virtual tdb40::Tk40SVPosition3D* GetSVPositionA() const { return nullptr; }
    /// The placement value of the segment's outer end.
    virtual tdb40::Tk40SVPosition3D* GetSVPositionB() const = 0;
    virtual nlib::TNLSVDouble* GetSVDistanceAB() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVSattelHoehe() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVSattelFertigungOffset() const { return nullptr; }

    virtual bool ValidGetAnschlussKammerIndex(int32_t& AKammerIndex) { AKammerIndex = -1; return true; }
    virtual bool ValidGetAufsatzKammerIndex(int32_t& AKammerIndex) { AKammerIndex = -1; return true; }
    virtual bool ValidGetAnschlussBohrung(Tk40Bohrung*& ABohrung) { ABohrung = nullptr; return true; }
    virtual bool ValidGetAnschlussBohrungRundrohr(Ik40BohrungRundrohr*& ABohrung) { ABohrung = nullptr; return true; }
    virtual bool ValidGetAnschlussKammerIntf(Ik40Kammer*& AKammer) { AKammer = nullptr; return true; }
    virtual bool ValidGetAufsatzKammerIntf(Ik40Kammer*& AKammer) { AKammer = nullptr; return true; }
    virtual bool ValidGetAnschlussAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) { AAbschnKammer = nullptr; return true; }
    virtual bool ValidGetAufsatzAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) { AAbschnKammer = nullptr; return true; }
    virtual bool ValidGetAbschnKammerEndeIntf(Ik40AbschnKammerEnde*& AEnde) { AEnde = nullptr; return true; }
    virtual bool ValidGetAbschnKammerEndeEndbodenIntf(Ik40AbschnKammerEndeEndboden*& AEnde) { AEnde = nullptr; return true; }
    virtual bool ValidGetDimWert(int32_t& ADimWert) { ADimWert = 0; return true; }

protected:
    ~Ik40StutzenSegment() = default;
};

/// The connection segment of a nozzle (slot 0): its offset back towards the chamber, the
/// overhang, the nozzle tube's sizes and the bore into the chamber wall.
class Ik40StuAnschluss : public virtual Ik40StutzenSegment {
public:
    virtual nlib::TNLSVDouble* GetSVOffset() const = 0;
    virtual nlib::TNLSVDouble* GetSVUeberstand() const = 0;
    virtual nlib::TNLSVDouble* GetSVAnschlussLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVStutzenDurchm() const = 0;
    virtual nlib::TNLSVDouble* GetSVStutzenWandst() const = 0;
    virtual nlib::TNLSVDouble* GetSVStutzenInnenDurchm() const = 0;
    virtual nlib::TNLSVDouble* GetSVBohrungWandst() const = 0;
    virtual nlib::TNLSVDouble* GetSVAufsatzDurchm() const = 0;
    virtual nlib::TNLActionSuperValue* GetSVBohrung1() const = 0;
    /// The bore object, or none.
    virtual Tk40Bohrung* GetBohrung1() const = 0;
    /// The bore, then both bores of every sleeve in list order; stops at an abort and answers
    /// true only when no call aborted.
    virtual bool IterateBohrung(const Tk40BohrungMethod& AMethode) = 0;

protected:
    ~Ik40StuAnschluss() = default;
};

/// A reducer segment of a nozzle (slots 1 and 3).
class Ik40ReduzierungSegment : public virtual Ik40StutzenSegment {
public:
    virtual nlib::TNLActionSuperValue* GetSVCalcReduzierung() const { return nullptr; }

protected:
    ~Ik40ReduzierungSegment() = default;
};

/// The bend segment of a nozzle (slot 2).
class Ik40BogenSegment : public virtual Ik40StutzenSegment {
public:
    virtual nlib::TNLSuperValue* GetSVBogenRadiusTypEnum() const { return nullptr; }
    virtual nlib::TNLSuperValue* GetSVDefaultBogenRadiusTyp() const { return nullptr; }
    virtual nlib::TNLSuperValue* GetSVBogenRadiusTyp() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVBogenWinkel() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVMinAusladungDaemmung() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVMinAusladungEindringung() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVMinAusladungAnschluss() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVMinAusladung() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVSollAusladung() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVIstAusladung() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVBogenRadius() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVMinLaenge() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVRohrLaenge() const { return nullptr; }
    virtual nlib::TNLActionSuperValue* GetSVCalcBogen() const { return nullptr; }
    virtual nlib::TNLActionSuperValue* GetSVCalcRohr() const { return nullptr; }
    virtual tdb40::Tk40SVPosition3D* GetSVPositionC() const { return nullptr; }

protected:
    ~Ik40BogenSegment() = default;
};

/// The valve segment of a nozzle (slot 5): its values, each the value object itself.
class Ik40ArmaturSegment : public virtual Ik40StutzenSegment {
public:
    virtual nlib::TNLSVBoolean* GetSVEnabled() const = 0;
    virtual nlib::TNLSVBoolean* GetSVExists() const = 0;
    virtual nlib::TNLActionSuperValue* GetSVCalcArmatur() const = 0;
    virtual nlib::TNLSuperValueT<tdb40::TSchaltrichtung>* GetSVSchaltRichtung() const = 0;
    virtual nlib::TNLSVBoolean* GetSVGedreht() const = 0;
    virtual nlib::TNLSVDouble* GetSVBedienElemLinks() const = 0;
    virtual nlib::TNLSVDouble* GetSVBedienElemRechts() const = 0;
    virtual nlib::TNLSVDouble* GetSVBedienElemUnten() const = 0;
    virtual nlib::TNLSVDouble* GetSVAusladungMin() const = 0;
    virtual nlib::TNLSVDouble* GetSVAusladungMax() const = 0;
    /// The value holding the valve choice; none in the plain segment.
    virtual nlib::TNLSuperValue* GetSVCustomArmatur() const = 0;
    virtual nlib::TNLSVDouble* GetSVArmaturBreite() const = 0;
    virtual nlib::TNLSVDouble* GetSVArmaturHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVSpindelhoehe() const = 0;
    virtual tdb40::TSVEN_558_1* GetSVEN_558_1() const = 0;

protected:
    ~Ik40ArmaturSegment() = default;
};

/// The end piece of a nozzle: its shortest and its target length, whether it is a vertical
/// connection socket and its protective cap. A node that only stands in for an end piece may
/// answer none for the lengths and the cap.
class Ik40StuAbschluss : public virtual Ik40StutzenSegment {
public:
    virtual nlib::TNLSVDouble* GetSVMinLaenge() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVSollLaenge() const { return nullptr; }
    /// Whether the end piece is a vertical connection socket.
    virtual nlib::TNLSVBoolean* GetSVIsVertAnschlMuffe() const = 0;
    virtual nlib::TNLLinkSuperValueT<tdb40::TBauSchutzkappe>* GetSVSchutzkappeLink() const { return nullptr; }

protected:
    ~Ik40StuAbschluss() = default;
};

/// The end piece of an automatic nozzle: a part the product definition names.
class Ik40AutoStuAbschluss : public virtual Ik40StuAbschluss {
protected:
    ~Ik40AutoStuAbschluss() = default;
};

/// The socket end piece of an automatic nozzle; a caller recognises this kind of end piece by
/// asking for this interface.
class Ik40MuffeAutoStuAbschluss : public virtual Ik40AutoStuAbschluss {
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

} // namespace k40
