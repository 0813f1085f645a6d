/*
 * Gives the Tk40AufbauTyp and the title of an Aufbau without its concrete class.
 */
#pragma once

#include <QString>
#include <cstdint>

namespace k40 {

enum class Tk40AufbauTyp : uint8_t;

class Ik40Aufbau {
public:
    virtual Tk40AufbauTyp GetAufbauTyp() const = 0;
    virtual QString GetTitle() const = 0;

protected:
    ~Ik40Aufbau() = default;
};

} // namespace k40
