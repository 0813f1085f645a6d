#pragma once

namespace k40 {

/// An extra nozzle: placed by the planner anywhere on a section.
class Ik40ExtraStutzen {
protected:
    ~Ik40ExtraStutzen() = default;
};

} // namespace k40
