#pragma once

#include <cstdint>

namespace nlib {
class TNLSVDouble;
} // namespace nlib

namespace tdb40 {
class Tk40SVPosition3D;
} // namespace tdb40

namespace k40 {

class Ik40Stutzen;

/// A section's end as the nozzle lists and the insulation read it.
class Ik40AbschnittEnde {
public:
    virtual nlib::TNLSVDouble* GetSVStuAbstand() const = 0;
    virtual nlib::TNLSVDouble* GetSVDefaultStuAbstand() const = 0;
    virtual nlib::TNLSVDouble* GetSVIsoOffset() const = 0;
    virtual nlib::TNLSVDouble* GetSVMFIsoBlechOffset() const = 0;
    virtual tdb40::Tk40SVPosition3D* GetSVPrimaryOutsideStuPos() const = 0;
    virtual tdb40::Tk40SVPosition3D* GetSVSecondaryOutsideStuPos() const = 0;
    /// The first nozzle standing on this end's face (of the chamber; -1 any), as the section
    /// answers it for the end's side; false while a needed value is not valid.
    virtual bool ValidGetFirstStutzenIntf(Ik40Stutzen*& AStutzen) = 0;
    virtual bool ValidGetFirstStutzenIntf(int32_t AKammerIndex, Ik40Stutzen*& AStutzen) = 0;

protected:
    ~Ik40AbschnittEnde() = default;
};

} // namespace k40
