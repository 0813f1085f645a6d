#pragma once

#include "nlib/core/NLib5Types.h"

namespace nlib {
class TNLActionSuperValue;
class TNLSVBoolean;
class TNLSVDouble;
class TNLSVPlane;
} // namespace nlib

namespace tdb40 {
class TSVKammerTyp;
} // namespace tdb40

namespace k40 {

class Ik40ArtikelHandler;
class Ik40Kammer;
class Ik40KammerList;
class Tk40Artikel;

/// The end of a section chamber as the section chamber, the chamber's profile calculation and
/// the nozzles near the end read it: where the chamber stretch stops, its offsets, cut and mitre,
/// and what the closing part adds. Each getter hands out the value object itself.
class Ik40AbschnKammerEnde {
public:
    virtual nlib::TNLPlane GetSchnittEbene() const = 0;
    virtual nlib::TNLSVDouble* GetSVStuMinEndAbstand() const = 0;
    virtual nlib::TNLSVDouble* GetSVBreite() const = 0;
    virtual nlib::TNLSVDouble* GetSVPosX() const = 0;
    virtual nlib::TNLSVDouble* GetSVLowZ() const = 0;
    virtual nlib::TNLSVDouble* GetSVCenterZ() const = 0;
    virtual nlib::TNLSVDouble* GetSVHighZ() const = 0;
    virtual nlib::TNLSVDouble* GetSVAnschlussXOffset() const = 0;
    virtual tdb40::TSVKammerTyp* GetSVKammerTyp() const = 0;
    virtual nlib::TNLSVDouble* GetSVKammerOffset() const = 0;
    virtual nlib::TNLSVDouble* GetSVProfilOffset() const = 0;
    virtual nlib::TNLSVDouble* GetSVGehrungOffset() const = 0;
    virtual nlib::TNLSVDouble* GetSVGesamtOffset() const = 0;
    virtual nlib::TNLSVDouble* GetSVFertigungOffset() const = 0;
    virtual nlib::TNLSVDouble* GetSVNeutralFertOffset() const = 0;
    virtual nlib::TNLSVDouble* GetSVNeutralFertLaenge() const = 0;
    virtual nlib::TNLSVBoolean* GetSVExtraSchnitt() const = 0;
    virtual nlib::TNLSVDouble* GetSVSchnittWinkel() const = 0;
    virtual nlib::TNLSVDouble* GetSVSchnittOffset() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsGehrung() const = 0;
    virtual nlib::TNLSVPlane* GetSVGehrungEbene() const = 0;
    virtual nlib::TNLSVDouble* GetSVGehrungWinkel() const = 0;
    virtual nlib::TNLSVDouble* GetSVLichtesVolumen() const = 0;
    virtual nlib::TNLSVDouble* GetSVAussenFlaeche() const = 0;
    /// The index of the section chamber, which is the product chamber's.
    virtual int32_t GetKammerIndex() const = 0;
    /// The chamber of the section chamber; false while it is not available.
    virtual bool ValidGetKammerIntf(Ik40Kammer*& AKammer) const = 0;
    virtual bool ValidGetKammerListIntf(Ik40KammerList*& AKammerList) const = 0;
    /// Adds the end's saw cut to the article (none: nothing).
    virtual void AddSaegeSchnitt(Ik40ArtikelHandler* AArtikelHandler, Tk40Artikel* AArtikel) = 0;

protected:
    ~Ik40AbschnKammerEnde() = default;
};

/// An end closed by an end-cap part: its end-cap action and what the cap adds.
class Ik40AbschnKammerEndeEndboden : public virtual Ik40AbschnKammerEnde {
public:
    virtual nlib::TNLActionSuperValue* GetSVCalcEndboden() const = 0;
    virtual nlib::TNLSVDouble* GetSVEndbodenDicke() const = 0;
    virtual nlib::TNLSVDouble* GetSVEndbodenWandst() const = 0;

protected:
    ~Ik40AbschnKammerEndeEndboden() = default;
};

/// A distributor's end-cap end; it tells distributor ends from separator ends.
class Ik40AbschnKammerEndeEndbodenVer : public virtual Ik40AbschnKammerEndeEndboden {
protected:
    ~Ik40AbschnKammerEndeEndbodenVer() = default;
};

} // namespace k40
