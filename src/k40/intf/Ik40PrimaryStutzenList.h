/*
 * Abstract list interface that extends Ik40AbstandStutzenList with access by index to its nozzles
 * as Ik40CustomAbstStutzen pointers.
 */
#pragma once

#include "k40/intf/Ik40AbstandStutzenList.h"

#include <cstdint>

namespace k40 {

class Ik40CustomAbstStutzen;

class Ik40PrimaryStutzenList : public virtual Ik40AbstandStutzenList {
public:
    virtual Ik40CustomAbstStutzen* GetAbstStutzenIntf(int32_t AIndex) const = 0;

protected:
    ~Ik40PrimaryStutzenList() = default;
};

} // namespace k40
