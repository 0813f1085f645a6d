#pragma once

#include <cstdint>

namespace tdb40 {
enum class TRundrohrAnschlussTyp : uint8_t;
} // namespace tdb40

namespace k40 {

/// What the segments read of a bore into a round-tube chamber: how the nozzle joins the tube,
/// the tube's wall and the saddle heights on the tube's and on the nozzle's side (mm).
class Ik40BohrungRundrohr {
public:
    virtual tdb40::TRundrohrAnschlussTyp GetRundrohrAnschlussTyp() const = 0;
    virtual double GetKammerDurchm() const = 0;
    virtual double GetKammerInnenDurchm() const = 0;
    virtual double GetKammerWandst() const = 0;
    virtual double GetKammerSattelHoehe() const = 0;
    virtual double GetStutzenSattelHoehe() const = 0;

protected:
    ~Ik40BohrungRundrohr() = default;
};

} // namespace k40
