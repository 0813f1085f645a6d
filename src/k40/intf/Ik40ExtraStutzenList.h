#pragma once

#include "k40/intf/Ik40StutzenList.h"

namespace k40 {

/// The extra nozzles of a section as their list interface.
class Ik40ExtraStutzenList : public virtual Ik40StutzenList {
protected:
    ~Ik40ExtraStutzenList() = default;
};

} // namespace k40
