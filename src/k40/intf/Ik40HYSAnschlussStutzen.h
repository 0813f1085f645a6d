#pragma once

namespace k40 {

class Ik40HYSDuesenrohr;

/// An automatic nozzle of a hydraulic separator: a mark the separator's parts look for, with
/// no operation of its own.
class Ik40HYSAutoStutzen {
protected:
    ~Ik40HYSAutoStutzen() = default;
};

/// A connection nozzle of a hydraulic separator, as its connection segment asks for it: the
/// nozzle tube it carries through the vessel. False while the nozzle cannot tell yet; true
/// with none without a tube.
class Ik40HYSAnschlussStutzen : public Ik40HYSAutoStutzen {
public:
    virtual bool ValidGetDuesenrohrIntf(Ik40HYSDuesenrohr*& ADuesenrohr) const = 0;

protected:
    ~Ik40HYSAnschlussStutzen() = default;
};

} // namespace k40
