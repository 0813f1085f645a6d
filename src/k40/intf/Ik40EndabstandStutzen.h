/*
 * Extends a nozzle placed by its distance with a value for the end distance difference, sharing
 * the virtual base.
 */
#pragma once

#include "k40/intf/Ik40CustomAbstStutzen.h"

namespace nlib {
class TNLSVDouble;
} // namespace nlib

namespace k40 {

class Ik40EndabstandStutzen : public virtual Ik40CustomAbstStutzen {
public:
    virtual nlib::TNLSVDouble* GetSVEndabstDifferenz() const = 0;

protected:
    ~Ik40EndabstandStutzen() = default;
};

} // namespace k40
