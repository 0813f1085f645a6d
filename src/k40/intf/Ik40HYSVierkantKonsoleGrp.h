#pragma once

#include "k40/intf/Ik40KonsoleGrp.h"

namespace k40 {

/// The square separator's console group: four standing consoles of its definition.
class Ik40HYSVierkantKonsoleGrp : public virtual Ik40KonsoleGrp {
protected:
    ~Ik40HYSVierkantKonsoleGrp() = default;
};

} // namespace k40
