#pragma once

#include "nlib/core/NLib5Types.h"

#include "nlib/util/TNLEvent.h"

namespace nlib {
class TNLSVBoolean;
class TNLSVDouble;
} // namespace nlib

namespace k40 {

class Ik40AbschnKammerEnde;
class Ik40Kammer;
class Ik40KammerList;

/// The stretch of one product chamber inside one section as its ends, nozzles and nozzle
/// segments read it. Each getter hands out the value object itself.
class Ik40AbschnKammer {
public:
    virtual nlib::TNLSVDouble* GetSVMinAnschlussXPos() const = 0;
    virtual nlib::TNLSVDouble* GetSVMaxAnschlussXPos() const = 0;
    virtual nlib::TNLSVDouble* GetSVAbschnittLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVKammerLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVProfilLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVFertigungOffset() const = 0;
    virtual nlib::TNLSVDouble* GetSVProfilFertigungLaenge() const = 0;
    virtual nlib::TNLSVBoolean* GetSVDefaultMitNaechsterKammerFertigen() const = 0;
    virtual nlib::TNLSVBoolean* GetSVMitNaechsterKammerFertigen() const = 0;
    virtual nlib::TNLSVBoolean* GetSVProfilschnittDrehen() const = 0;
    virtual nlib::TNLSVDouble* GetSVProfilRadius1() const = 0;
    virtual nlib::TNLSVDouble* GetSVProfilRadius2() const = 0;
    virtual nlib::TNLSVDouble* GetSVBreite() const = 0;
    virtual nlib::TNLSVDouble* GetSVHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVWandst() const = 0;
    virtual nlib::TNLSVDouble* GetSVAbstand() const = 0;
    virtual nlib::TNLSVDouble* GetSVLowX() const = 0;
    virtual nlib::TNLSVDouble* GetSVHighX() const = 0;
    virtual nlib::TNLSVDouble* GetSVCenterX() const = 0;
    virtual nlib::TNLSVDouble* GetSVLowZ() const = 0;
    virtual nlib::TNLSVDouble* GetSVHighZ() const = 0;
    virtual nlib::TNLSVDouble* GetSVCenterZ() const = 0;
    /// The section chamber of the same index in the previous section: true with none when there
    /// is no previous section.
    virtual bool ValidGetPrevAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) const = 0;
    /// False while the end value is invalid; true with none when it holds no end.
    virtual bool ValidGetEndeLinksIntf(Ik40AbschnKammerEnde*& AEnde) const = 0;
    virtual bool ValidGetEndeRechtsIntf(Ik40AbschnKammerEnde*& AEnde) const = 0;
    /// The end objects as they stand, valid or not: the two ends of a side read each other.
    virtual Ik40AbschnKammerEnde* GetEndeLinksIntf() const = 0;
    virtual Ik40AbschnKammerEnde* GetEndeRechtsIntf() const = 0;
    /// The product chamber of the same index.
    virtual bool ValidGetKammerIntf(Ik40Kammer*& AKammer) const = 0;
    virtual bool ValidGetKammerListIntf(Ik40KammerList*& AKammerList) const = 0;
    /// Left or right end; false for any other side.
    virtual bool ValidGetAbschnKammerEndeIntf(nlib::TNLSide ASide, Ik40AbschnKammerEnde*& AEnde) const = 0;

protected:
    ~Ik40AbschnKammer() = default;
};

/// Callback of the iterations over section chambers; setting the flag stops them.
using Tk40AbschnKammerIntfMethod = nlib::TNLEvent<void(Ik40AbschnKammer* AAbschnKammer, bool& AAbort)>;

/// The section chambers of a section.
class Ik40AbschnKammerList {
public:
    /// Index -1: true with no end.
    virtual bool ValidGetAbschnKammerEndeIntf(int32_t AIndex, nlib::TNLSide ASide, Ik40AbschnKammerEnde*& AEnde) const = 0;
    virtual Ik40AbschnKammer* GetAbschnKammerIntf(int32_t AIndex) const = 0;

protected:
    ~Ik40AbschnKammerList() = default;
};

} // namespace k40
