#pragma once

namespace k40 {

/// An automatic nozzle as the sections and the pairs reach it.
class Ik40AutoStutzen {
protected:
    ~Ik40AutoStutzen() = default;
};

} // namespace k40
