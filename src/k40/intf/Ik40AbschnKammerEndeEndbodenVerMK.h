/*
 * Adds the multi-chamber end kind and the values of an angled end to what a distributor end
 * already offers. The base is virtual, so a pointer to a base interface gets here with
 * dynamic_cast; static_cast does not compile.
 */
#pragma once

#include "k40/intf/Ik40AbschnKammerEnde.h"

namespace nlib {
class TNLSVBoolean;
class TNLSVDouble;
} // namespace nlib

namespace tdb40 {
class Tk40SVEndbodenMultikTyp;
class Tk40SVEndbodenMultikTypEnum;
} // namespace tdb40

namespace k40 {

/// A multi-chamber distributor's end as the nodes around it read it.
class Ik40AbschnKammerEndeEndbodenVerMK : public virtual Ik40AbschnKammerEndeEndbodenVer {
public:
    virtual tdb40::Tk40SVEndbodenMultikTypEnum* GetSVEndbodenMultikTypEnum() const = 0;
    virtual tdb40::Tk40SVEndbodenMultikTyp* GetSVEndbodenMultikTyp() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsAbgewinkelt() const = 0;
    virtual nlib::TNLSVDouble* GetSVWinkelLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVWinkelFertigungsOffset() const = 0;
    virtual nlib::TNLSVDouble* GetSVVertiWinkel() const = 0;
    virtual nlib::TNLSVDouble* GetSVVertiWinkelPosZ() const = 0;

protected:
    // Protected and non-virtual, so outside code cannot delete an end through this interface.
    ~Ik40AbschnKammerEndeEndbodenVerMK() = default;
};

} // namespace k40
