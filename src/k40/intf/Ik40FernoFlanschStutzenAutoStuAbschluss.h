#pragma once

#include "k40/intf/Ik40StutzenSegment.h"

namespace tdb40 {
class TBauFernoFlanschStutzen;
} // namespace tdb40

namespace k40 {

/// The socket end piece of an automatic nozzle with a FERNO flange connector.
class Ik40FernoFlanschStutzenAutoStuAbschluss : public virtual Ik40MuffeAutoStuAbschluss {
public:
    virtual tdb40::TBauFernoFlanschStutzen* GetBauFernoFlanschStutzen() const = 0;

protected:
    ~Ik40FernoFlanschStutzenAutoStuAbschluss() = default;
};

} // namespace k40
