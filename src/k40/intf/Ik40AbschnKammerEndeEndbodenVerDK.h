#pragma once

#include "k40/intf/Ik40AbschnKammerEnde.h"

namespace nlib {
class TNLSVBoolean;
class TNLSVDouble;
} // namespace nlib

namespace tdb40 {
class Tk40SVEndbodenDoppelkTyp;
} // namespace tdb40

namespace k40 {

/// A double chamber's distributor end as the nodes around it read it.
class Ik40AbschnKammerEndeEndbodenVerDK : public virtual Ik40AbschnKammerEndeEndbodenVer {
public:
    virtual tdb40::Tk40SVEndbodenDoppelkTyp* GetSVEndbodenDoppelkTyp() const = 0;
    virtual nlib::TNLSVDouble* GetSVAbstandEndbodenverschluss() const = 0;
    virtual nlib::TNLSVDouble* GetSVZwischenblAusschnittTiefe() const = 0;
    virtual nlib::TNLSVDouble* GetSVZwischenblAusschnittBreite() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsDKVerschluss() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsAnschlMuffe() const = 0;
    virtual nlib::TNLSVBoolean* GetSVIsCalvex() const = 0;

protected:
    ~Ik40AbschnKammerEndeEndbodenVerDK() = default;
};

} // namespace k40
