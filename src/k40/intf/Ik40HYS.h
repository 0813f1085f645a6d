#pragma once

#include <cstdint>

namespace nlib {
class TNLSVBoolean;
class TNLSVDouble;
template<class T>
class TNLLinkSuperValueT;
} // namespace nlib

namespace tdb40 {
class TCustomVerteilerDef;
class THYSAusf;
class THYSDef;
class TSVHYSTyp;
class TSVHYSTypEnum;
class TSVNenndruck;
class TSVNenndruckEnum;
} // namespace tdb40

namespace k40 {

class Ik40HYSDuesenrohr;
class Ik40Kammer;
class Ik40Stutzen;

/// The hydraulic separator product, as its chamber, sections, nozzles and nozzle tubes read
/// it. The operations added after the first three answer "nothing" here, so a product that
/// offers only the first three stays complete; the separator answers them all.
class Ik40HYS {
public:
    virtual tdb40::TSVHYSTyp* GetSVHYSTyp() const = 0;
    /// The link to the separator's definition.
    virtual nlib::TNLLinkSuperValueT<tdb40::TCustomVerteilerDef>* GetSVHYSDef() const = 0;
    /// A baffle plate is wanted.
    virtual nlib::TNLSVBoolean* GetSVPrallBlech() const = 0;

    virtual tdb40::TSVHYSTypEnum* GetSVHYSTypEnum() const { return nullptr; }
    virtual nlib::TNLSVBoolean* GetSVHYSDefEnumEnabled() const { return nullptr; }
    virtual nlib::TNLLinkSuperValueT<tdb40::THYSAusf>* GetSVHYSAusf() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVDefaultStutzenHoehe() const { return nullptr; }
    virtual tdb40::TSVNenndruckEnum* GetSVNenndruckEnum() const { return nullptr; }
    virtual tdb40::TSVNenndruck* GetSVNenndruck() const { return nullptr; }
    /// The first (only) chamber; false while it is not available.
    virtual bool ValidGetKammerIntf(Ik40Kammer*& AKammer)
    {
        AKammer = nullptr;
        return false;
    }
    /// The automatic nozzle of the index in the first section; false while the section or its
    /// automatic-nozzle list is not valid.
    virtual bool ValidGetStutzenIntf(int32_t AIndex, Ik40Stutzen*& AStutzen)
    {
        AStutzen = nullptr;
        return false;
    }
    /// The tube (none without one); the answer is the validity of the tube's value.
    virtual bool ValidGetDuesenrohrObenIntf(Ik40HYSDuesenrohr*& ADuesenrohr)
    {
        ADuesenrohr = nullptr;
        return false;
    }
    virtual bool ValidGetDuesenrohrUntenIntf(Ik40HYSDuesenrohr*& ADuesenrohr)
    {
        ADuesenrohr = nullptr;
        return false;
    }

protected:
    ~Ik40HYS() = default;
};

} // namespace k40
