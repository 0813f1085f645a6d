#pragma once

#include "nlib/core/NLib5Types.h"

#include <cstdint>

namespace nlib {
class TNLActionSuperValue;
template<class T>
class TNLLinkEnumSuperValueT;
template<class T>
class TNLLinkSuperValueT;
class TNLSVDouble;
class TNLSVInteger;
enum class TNLSide : uint8_t;
} // namespace nlib

namespace tdb40 {
class TCustomDimension;
class Tk40SVHYSDuesenrohrTyp;
} // namespace tdb40

namespace k40 {

/// A nozzle tube of the separator as the product, its connections and its outputs read it.
/// The getters answer none for a tube that holds no such value.
class Ik40HYSDuesenrohr {
public:
    /// Above for the top tube, Under for the bottom tube.
    virtual nlib::TNLSide GetPosition() const = 0;
    /// Whether the tube passes through the vessel or is slid in.
    virtual tdb40::Tk40SVHYSDuesenrohrTyp* GetSVTyp() const { return nullptr; }
    virtual nlib::TNLLinkEnumSuperValueT<tdb40::TCustomDimension>* GetSVDimensionEnum() const { return nullptr; }
    virtual nlib::TNLLinkSuperValueT<tdb40::TCustomDimension>* GetSVDimension() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVBohrungDurchm() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVBohrungAbstand() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVRandAbstand() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVLaengsSpalt() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVVerhaeltnissSoll() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVVerhaeltnissIst() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVRohrQuerschnitt() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVBohrungQuerschnitt() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVQuerschnittSoll() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVQuerschnittIst() const { return nullptr; }
    virtual nlib::TNLSVInteger* GetSVAnzahlReihen() const { return nullptr; }
    virtual nlib::TNLSVInteger* GetSVAnzahlBohrungen() const { return nullptr; }
    /// The outer diameter and wall of the tube found (mm).
    virtual nlib::TNLSVDouble* GetSVRohrDurchm() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVRohrWandst() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVRohrLaenge() const { return nullptr; }
    virtual nlib::TNLActionSuperValue* GetSVCalcRohr() const { return nullptr; }
    virtual nlib::TNLActionSuperValue* GetSVCalcBohrungen() const { return nullptr; }
    virtual nlib::TNLSVDouble* GetSVPosX() const { return nullptr; }

protected:
    ~Ik40HYSDuesenrohr() = default;
};

} // namespace k40
