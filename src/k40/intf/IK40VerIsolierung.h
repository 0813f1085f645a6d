#pragma once

#include "k40/intf/IK40Isolierung.h"

namespace k40 {

/// The distributor's insulation, as the distributor hands it out; no operations of its own.
class IK40VerIsolierung : public virtual IK40Isolierung {
protected:
    ~IK40VerIsolierung() = default;
};

} // namespace k40
