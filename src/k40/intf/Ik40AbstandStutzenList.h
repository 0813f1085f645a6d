/*
 * Extends the nozzle list interface with length values, a ground height and a minimum spindle
 * height. The virtual base keeps a single Ik40StutzenList in implementations that combine several
 * list interfaces.
 */
#pragma once

#include "k40/intf/Ik40StutzenList.h"

namespace nlib {
class TNLSVDouble;
} // namespace nlib

namespace k40 {

class Ik40AbstandStutzenList : public virtual Ik40StutzenList {
public:
    virtual nlib::TNLSVDouble* GetSVLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVStandardLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVLaengeOhneLiEnde() const = 0;
    virtual nlib::TNLSVDouble* GetSVGroundZPos() const = 0;
    virtual nlib::TNLSVDouble* GetSVMinSpindelHoehe() const = 0;

protected:
    ~Ik40AbstandStutzenList() = default;
};

} // namespace k40
