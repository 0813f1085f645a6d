/*
 * Declares the walks over a distributor's sections, distance nozzles and build-up elements, each
 * handing its items to a callback. The nozzle walks mirror those of Ik40VerAbschnitt, but here
 * each one is pure, so an implementer must supply them all.
 */
#pragma once

#include "k40/intf/IK40AufbauElement.h"
#include "k40/intf/Ik40AbschnittList.h"
#include "k40/intf/Ik40Stutzen.h"
#include "k40/intf/Ik40VerAbschnitt.h"

namespace k40 {

/// The section list of a distributor as its nodes and views read it.
class Ik40VerAbschnittList : public virtual Ik40AbschnittList {
public:
    virtual bool IterateVerAbschnittIntf(const Tk40VerAbschnittIntfMethod& AMethod) = 0;
    virtual bool IterateAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IteratePrimaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateSecondaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateValidAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateValidPrimaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateValidSecondaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateAufbauelementIntf(const Tk40AufbauelementIntfMethode& AMethod) = 0;

protected:
    // Protected and not virtual: the list cannot be deleted through this interface.
    ~Ik40VerAbschnittList() = default;
};

} // namespace k40
