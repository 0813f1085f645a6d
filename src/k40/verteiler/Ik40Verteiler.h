#pragma once

#include <cstdint>

namespace nlib {
class TNLSVBoolean;
template<class T>
class TNLLinkSuperValueT;
} // namespace nlib

namespace tdb40 {
class TCustomVerteilerDef;
class TSVLunoxTyp;
class TSVVerteilerTyp;
} // namespace tdb40

namespace k40 {

class Ik40KammerVerbindung;
class Ik40SpindelHoehe;
class Ik40VerKonsoleGrp;

/// The distributor product, as its chambers, sections and nozzles read it.
class Ik40Verteiler {
public:
    virtual tdb40::TSVVerteilerTyp* GetSVVerteilerTyp() const = 0;
    /// Fixed nozzle spacing.
    virtual nlib::TNLSVBoolean* GetSVIsFixAbstand() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsLiegend() const = 0;
    virtual tdb40::TSVLunoxTyp* GetSVLunoxTyp() const = 0;
    /// The Calvex execution.
    virtual nlib::TNLSVBoolean* GetSVIsCalvex() const = 0;
    /// The link to the distributor's definition.
    virtual nlib::TNLLinkSuperValueT<tdb40::TCustomVerteilerDef>* GetSVVerteilerDef() const = 0;
    /// The console group; none while no console definition is chosen.
    virtual Ik40VerKonsoleGrp* GetKonsoleGrpIntf() const = 0;
    virtual Ik40SpindelHoehe* GetPrimarySpindelHoeheIntf() const = 0;
    virtual Ik40SpindelHoehe* GetSecondarySpindelHoeheIntf() const = 0;
    /// The connection object of the chamber (possibly none): false while the chamber's
    /// distributor data or its connection value is not valid.
    virtual bool ValidGetKammerVerbindungIntf(int32_t AKammerIndex, Ik40KammerVerbindung*& AKammerVerbindung) const = 0;

protected:
    ~Ik40Verteiler() = default;
};

} // namespace k40
