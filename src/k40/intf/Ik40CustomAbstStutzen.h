#pragma once

#include <cstdint>

namespace nlib {
class TNLSVDouble;
enum class TNLValueRelationship : uint8_t;
} // namespace nlib

namespace k40 {

/// A nozzle placed by its distance to its predecessor in a row.
class Ik40CustomAbstStutzen {
public:
    virtual nlib::TNLSVDouble* GetSVAbsolutMinAbstand() const = 0;
    virtual nlib::TNLSVDouble* GetSVMinAbstand() const = 0;
    /// The target distance to the predecessor (set by the user or automatic).
    virtual nlib::TNLSVDouble* GetSVSollAbstand() const = 0;
    /// The actual distance to the predecessor.
    virtual nlib::TNLSVDouble* GetSVIstAbstand() const = 0;
    /// How the actual distance compares with the target.
    virtual nlib::TNLValueRelationship GetAbstandStatus() const = 0;

protected:
    ~Ik40CustomAbstStutzen() = default;
};

} // namespace k40
