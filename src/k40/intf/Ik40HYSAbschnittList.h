#pragma once

#include "k40/intf/Ik40AbschnittList.h"

namespace k40 {

/// The section list of a separator as its nodes read it.
class Ik40HYSAbschnittList : public virtual Ik40AbschnittList {
protected:
    ~Ik40HYSAbschnittList() = default;
};

} // namespace k40
