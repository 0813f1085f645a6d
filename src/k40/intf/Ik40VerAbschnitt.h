#pragma once

#include "k40/intf/Ik40Abschnitt.h"

#include <functional>

namespace nlib {
class TNLListNodeSuperValue;
class TNLSVDouble;
class TNLSVInteger;
template<class T>
class TNLSuperValueT;
} // namespace nlib

namespace tdb40 {
enum class TSchaltrichtung : uint8_t;
}

namespace k40 {

class Ik40PrimaryStutzenList;
class Ik40SecondaryStutzenList;

/// A section of a distributor as its ends, position lists, chamber connections and nozzles
/// reach it: the two rows of distance nozzles beside the extra and automatic nozzles of every
/// section.
///
/// The operations with a body answer none (or false) for a node that offers the interface
/// without being the full distributor section, as the model's own test stand-ins do.
class Ik40VerAbschnitt : public virtual Ik40Abschnitt {
public:
    /// The top row (nozzles standing Above) and the bottom row (Under).
    virtual Ik40PrimaryStutzenList* GetPrimaryListIntf() const = 0;
    virtual Ik40SecondaryStutzenList* GetSecondaryListIntf() const = 0;
    virtual nlib::TNLSVInteger* GetSVMinPrimStuAnzahl() const { return nullptr; }
    virtual nlib::TNLSVInteger* GetSVMaxPrimStuAnzahl() const { return nullptr; }
    /// How much longer the top row is than the bottom row, each without its left end.
    virtual nlib::TNLSVDouble* GetSVEndabstDifferenzRechts() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVEndabstandLinks() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVEndabstandRechts() const { return nullptr; }
    /// The smallest right end distance the two rows allow.
    virtual nlib::TNLSVDouble* GetSVMinEndabstandRechts() const = 0;
    virtual nlib::TNLSVDouble* GetSVStandardLaenge() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVLaengeVorne() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVLaengeHinten() const { return nullptr; }
    virtual nlib::TNLListNodeSuperValue* GetSVPrimaryList() const = 0;
    virtual nlib::TNLListNodeSuperValue* GetSVSecondaryList() const = 0;
    virtual nlib::TNLSVInteger* GetSVFirstPrimaryStuNr() const { return nullptr; }
    virtual nlib::TNLSVInteger* GetSVLastPrimaryStuNr() const { return nullptr; }
    virtual nlib::TNLSVInteger* GetSVAufbauColOffset() const { return nullptr; }
    virtual nlib::TNLSVInteger* GetSVFirstSecondaryStuNr() const { return nullptr; }
    virtual nlib::TNLSVInteger* GetSVLastSecondaryStuNr() const { return nullptr; }
    virtual nlib::TNLSuperValueT<tdb40::TSchaltrichtung>* GetSVPrimaryArmaturSchaltRichtung() const { return nullptr; }
    virtual nlib::TNLSuperValueT<tdb40::TSchaltrichtung>* GetSVSecondaryArmaturSchaltRichtung() const { return nullptr; }
    /// The neighbouring, first and last section of the list as distributor sections; none
    /// where there is none.
    virtual Ik40VerAbschnitt* PrevVerAbschnittIntf() const { return nullptr; }
    virtual Ik40VerAbschnitt* NextVerAbschnittIntf() const = 0;
    virtual Ik40VerAbschnitt* FirstVerAbschnittIntf() const { return nullptr; }
    virtual Ik40VerAbschnitt* LastVerAbschnittIntf() const { return nullptr; }
    /// The nozzles of a row (the end-distance nozzle never among them), enabled or not; false
    /// when a callback aborted. The Valid forms answer false without a call while the row's
    /// value is not valid.
    virtual bool IteratePrimaryStutzenIntf(const Tk40StutzenIntfMethod& AMethod) { return true; }
    virtual bool IterateSecondaryStutzenIntf(const Tk40StutzenIntfMethod& AMethod) { return true; }
    virtual bool IterateValidPrimaryStutzenIntf(const Tk40StutzenIntfMethod& AMethod) { return false; }
    virtual bool IterateValidSecondaryStutzenIntf(const Tk40StutzenIntfMethod& AMethod) { return false; }
    /// The distance nozzles of the top row, then those of the bottom row (the end-distance
    /// nozzles not among them); false when a callback aborted. The nozzle is handed on as the
    /// nozzle interface, which is what every caller reads of it.
    virtual bool IterateAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IteratePrimaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) { return true; }
    virtual bool IterateSecondaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) { return true; }
    virtual bool IterateValidAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) { return false; }
    virtual bool IterateValidPrimaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) { return false; }
    virtual bool IterateValidSecondaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) { return false; }
    /// False while the row's list value is not valid.
    virtual bool ValidGetPrimaryListIntf(Ik40PrimaryStutzenList*& AList) = 0;
    virtual bool ValidGetSecondaryListIntf(Ik40SecondaryStutzenList*& AList) = 0;
    /// The connection nozzle of the chamber that leads into the next section (at the right
    /// end), and the one that depends on the previous section's (at the left end); false while
    /// not known yet, true with none where there is none.
    virtual bool ValidGetLeadingVerbindungStutzenIntf(int32_t AKammerIndex, Ik40Stutzen*& AStutzen)
    {
        AStutzen = nullptr;
        return true;
    }
    virtual bool ValidGetDependVerbindungStutzenIntf(int32_t AKammerIndex, Ik40Stutzen*& AStutzen)
    {
        AStutzen = nullptr;
        return true;
    }

protected:
    ~Ik40VerAbschnitt() = default;
};

using Tk40VerAbschnittIntfMethod = std::function<void(Ik40VerAbschnitt* AAbschnitt, bool& AAbort)>;

} // namespace k40
