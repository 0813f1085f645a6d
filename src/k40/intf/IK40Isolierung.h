#pragma once

#include "tdb40/types/K40Types.h"

#include <cstdint>
#include <QString>

namespace nlib {
template<class T>
class TNLLinkSuperValueT;
class TNLSVBoolean;
class TNLSVDouble;
} // namespace nlib

namespace tdb40 {
class TIsoDef;
class TSVIsolierungTyp;
class TSVIsolierungTypEnum;
enum class Tk40AuTxtMengenEinheit : uint8_t;
} // namespace tdb40

namespace k40 {

/// The product's insulation, as the product, its sections, consoles and outputs read it.
class IK40Isolierung {
public:
    virtual tdb40::TSVIsolierungTypEnum* GetSVIsolierungTypEnum() const = 0;
    virtual tdb40::TSVIsolierungTyp* GetSVIsolierungTyp() const = 0;
    virtual nlib::TNLLinkSuperValueT<tdb40::TIsoDef>* GetSVIsoDef() const = 0;
    /// Mineral-fibre insulation.
    virtual nlib::TNLSVBoolean* GetSVIsMF() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsPU() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsPUshade() const = 0;
    /// Thickness (mm).
    virtual nlib::TNLSVDouble* GetSVDicke() const = 0;
    virtual nlib::TNLSVDouble* GetSVBreite() const = 0;
    virtual nlib::TNLSVDouble* GetSVHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVMFIsoHalbSchalenZuschn() const = 0;
    virtual nlib::TNLSVDouble* GetSVMFIsoViertelSchalenZuschn() const = 0;
    virtual nlib::TNLSVBoolean* GetSVMFIsoZuschnDrehen() const = 0;
    virtual nlib::TNLSVDouble* GetSVMFIsoMaxLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVMFIsoMinRohrAbst() const = 0;
    /// The tender-text article at the index; false when there is none.
    virtual bool GetAuTextArtikelData(int32_t AIndex, int32_t& AAnzahl, double& AGroesse,
                                      tdb40::Tk40AuTxtMengenEinheit& AMengenEinheit, QString& ABezeichnung,
                                      QString& AArtikelNr) = 0;

protected:
    ~IK40Isolierung() = default;
};

} // namespace k40
