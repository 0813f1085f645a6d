#pragma once

#include "k40/intf/Ik40CustomAbstStutzen.h"

namespace nlib {
class TNLSVDouble;
} // namespace nlib

namespace k40 {

class Ik40AufbauElementGrp;

/// A real nozzle of a row (the end-distance pseudo nozzle does not answer it).
class Ik40AbstStutzen : public virtual Ik40CustomAbstStutzen {
public:
    virtual nlib::TNLSVDouble* GetSVSollAbstandRand() const = 0;
    virtual nlib::TNLSVDouble* GetSVMinAbstandDim() const = 0;
    virtual nlib::TNLSVDouble* GetSVMinAbstandArm() const = 0;
    /// The column of build-up elements under a top-row nozzle; none on the bottom row.
    virtual Ik40AufbauElementGrp* GetAufbauElementGrpIntf() const = 0;

protected:
    ~Ik40AbstStutzen() = default;
};

} // namespace k40
