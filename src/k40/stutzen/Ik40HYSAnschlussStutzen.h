#pragma once

namespace k40 {

class Ik40HYSDuesenrohr;

/// A connection nozzle of a hydraulic separator, as its connection segment asks for it: the
/// nozzle tube it carries through the vessel. False while the nozzle cannot tell yet; true
/// with none without a tube.
class Ik40HYSAnschlussStutzen {
public:
    virtual bool ValidGetDuesenrohrIntf(Ik40HYSDuesenrohr*& ADuesenrohr) const = 0;

protected:
    ~Ik40HYSAnschlussStutzen() = default;
};

} // namespace k40
