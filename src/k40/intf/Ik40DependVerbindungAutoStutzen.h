#pragma once

namespace k40 {

class Ik40Stutzen;

/// The dependent nozzle of a pair as its bend reads it.
class Ik40DependVerbindungAutoStutzen {
public:
    /// The leading partner in the section before (the first leading pair nozzle with the own
    /// ID); false while that section's automatic list is not valid, true with none when it
    /// holds no such nozzle.
    virtual bool ValidGetLeadingStutzen(Ik40Stutzen*& AStutzen) const = 0;

protected:
    ~Ik40DependVerbindungAutoStutzen() = default;
};

} // namespace k40
