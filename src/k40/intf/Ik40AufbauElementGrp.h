/*
 * Reaches the elements of a group either by index, with the count as upper bound, or by a walk
 * that calls a method and answers a bool.
 */
#pragma once

#include "k40/intf/IK40AufbauElement.h"

#include <cstdint>

namespace k40 {

class Ik40AufbauElementGrp {
public:
    virtual int32_t GetAufbauElementCount() const = 0;
    virtual IK40AufbauElement* GetAufbauelementIntf(int32_t AIndex) const = 0;
    virtual int32_t GetStutzenIndex() const = 0;
    virtual bool IterateAufbauelementIntf(const Tk40AufbauelementIntfMethode& AMethod) = 0;

protected:
    ~Ik40AufbauElementGrp() = default;
};

} // namespace k40
