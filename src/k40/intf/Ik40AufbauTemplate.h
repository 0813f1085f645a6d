/*
 * Adds a relative column and row to Ik40Aufbau, whose virtual base is shared with other virtual
 * heirs.
 */
#pragma once

#include "k40/intf/Ik40Aufbau.h"

#include <cstdint>

namespace k40 {

class Ik40AufbauTemplate : public virtual Ik40Aufbau {
public:
    virtual int32_t GetRelCol() const = 0;
    virtual int32_t GetRelRow() const = 0;

protected:
    ~Ik40AufbauTemplate() = default;
};

} // namespace k40
