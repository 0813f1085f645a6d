/*
 * Describes one cut through a chamber for production: its position, sides, rotation, mitre and
 * cutting plane, read through const getters.
 */
#pragma once

#include "nlib/core/NLib5Types.h"

#include <QString>
#include <cstdint>

namespace nlib {
// The fixed uint8_t base lets the getters below return these enums without their full definition.
enum class TNLDirection : uint8_t;
enum class TNLPlane : uint8_t;
} // namespace nlib

namespace k40 {

class IK40FertKammerSchnitt {
public:
    virtual QString GetDescription() const = 0;
    virtual int32_t GetAbschnIndex() const = 0;
    virtual double GetAbstand() const = 0;
    virtual double GetOffset() const = 0;
    virtual nlib::TNLSides GetSides() const = 0;
    virtual bool GetGedreht() const = 0;
    virtual nlib::TNLDirection GetDrehrichtung() const = 0;
    virtual double GetGehrungWinkel() const = 0;
    virtual nlib::TNLPlane GetSchnittEbene() const = 0;

protected:
    ~IK40FertKammerSchnitt() = default;
};

} // namespace k40
