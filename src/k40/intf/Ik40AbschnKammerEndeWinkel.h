#pragma once

#include "k40/intf/Ik40AbschnKammerEnde.h"

namespace nlib {
class TNLSVDouble;
} // namespace nlib

namespace k40 {

/// A mitre end as the nodes around it read it: its horizontal mitre angle.
class Ik40AbschnKammerEndeWinkel : public virtual Ik40AbschnKammerEnde {
public:
    virtual nlib::TNLSVDouble* GetSVHorizWinkel() const = 0;

protected:
    ~Ik40AbschnKammerEndeWinkel() = default;
};

} // namespace k40
