/*
 * Gives a kind of nozzle list its own interface type, adding no operations.
 */
#pragma once

#include "k40/intf/Ik40AbstandStutzenList.h"

namespace k40 {

class Ik40SecondaryStutzenList : public virtual Ik40AbstandStutzenList {
protected:
    ~Ik40SecondaryStutzenList() = default;
};

} // namespace k40
