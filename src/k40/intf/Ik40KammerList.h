#pragma once

#include <cstdint>

namespace nlib {
class TNLSVDouble;
} // namespace nlib

namespace k40 {

class Ik40Kammer;

/// The chamber list as the product and its nodes read it.
class Ik40KammerList {
public:
    virtual Ik40Kammer* GetKammerIntf(int32_t AIndex) const = 0;
    virtual nlib::TNLSVDouble* GetSVHoehe() const = 0;
    virtual nlib::TNLSVDouble* GetSVMaxBreite() const = 0;
    virtual nlib::TNLSVDouble* GetSVMaxWandst() const = 0;

protected:
    ~Ik40KammerList() = default;
};

} // namespace k40
