/*
 * Gives read access to a build-up element's column and row, and defines a callback type that gets
 * an element and a by-reference abort flag.
 */
#pragma once

#include "k40/intf/Ik40Aufbau.h"
#include "nlib/util/TNLEvent.h"

#include <cstdint>

namespace k40 {

class IK40AufbauElement;

using Tk40AufbauelementIntfMethode = nlib::TNLEvent<void(IK40AufbauElement* AElement, bool& AAbort)>;

class IK40AufbauElement : public virtual Ik40Aufbau {
public:
    virtual int32_t GetCol() const = 0;
    virtual int32_t GetRow() const = 0;
    virtual int32_t GetAbsCol() const = 0;

protected:
    ~IK40AufbauElement() = default;
};

} // namespace k40
