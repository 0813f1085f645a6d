#pragma once

#include "tdb40/armatur/TDB40ArmaturTypes.h"

namespace nlib {
class TNLSVBoolean;
class TNLSVDouble;
template<class T>
class TNLSuperValueT;
} // namespace nlib

namespace k40 {

/// The spindle heights of one side of a distributor: where the valves on its nozzles align.
class Ik40SpindelHoehe {
public:
    virtual nlib::TNLSVBoolean* GetSVLUNOXMode() const = 0;
    virtual nlib::TNLSuperValueT<tdb40::TSchaltrichtung>* GetSVSchaltRichtung() const = 0;
    virtual nlib::TNLSVDouble* GetSVMinHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVFlanschToleranz() const = 0;
    virtual nlib::TNLSVDouble* GetSVGewindeToleranz() const = 0;
    virtual nlib::TNLSVDouble* GetSVPressfToleranz() const = 0;

protected:
    ~Ik40SpindelHoehe() = default;
};

} // namespace k40
