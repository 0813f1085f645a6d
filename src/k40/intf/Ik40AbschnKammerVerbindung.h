#pragma once

namespace k40 {

/// The chamber connections along a section as the nodes beside it reach them.
class Ik40AbschnKammerVerbindung {
protected:
    ~Ik40AbschnKammerVerbindung() = default;
};

} // namespace k40
