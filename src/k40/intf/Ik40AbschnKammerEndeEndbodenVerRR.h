#pragma once

#include "k40/intf/Ik40AbschnKammerEnde.h"

namespace tdb40 {
class Tk40SVEndbodenRundrohrTyp;
class Tk40SVEndbodenRundrohrTypEnum;
} // namespace tdb40

namespace k40 {

/// A tube chamber's distributor end: its end kind and the choices it has.
class Ik40AbschnKammerEndeEndbodenVerRR : public virtual Ik40AbschnKammerEndeEndbodenVer {
public:
    virtual tdb40::Tk40SVEndbodenRundrohrTypEnum* GetSVEndbodenRundrohrTypEnum() const = 0;
    virtual tdb40::Tk40SVEndbodenRundrohrTyp* GetSVEndbodenRundrohrTyp() const = 0;

protected:
    ~Ik40AbschnKammerEndeEndbodenVerRR() = default;
};

} // namespace k40
