#pragma once

namespace k40 {

/// What the segments read of a bore into a flat wall of a square chamber (mm).
class Ik40BohrungVierkant {
public:
    virtual double GetKammerBreite() const = 0;
    virtual double GetKammerHoehe() const = 0;

protected:
    ~Ik40BohrungVierkant() = default;
};

} // namespace k40
