#pragma once

#include "k40/intf/Ik40AbschnittVerknuepfung.h"

namespace nlib {
class TNLSVDouble;
} // namespace nlib

namespace k40 {

/// A connection point as the sections beside it read it.
class Ik40VerbindungAbschnVerkn : public virtual Ik40AbschnittVerknuepfung {
public:
    virtual nlib::TNLSVDouble* GetSVMinAbstand() const = 0;
    virtual nlib::TNLSVDouble* GetSVEntkopplung() const = 0;

protected:
    ~Ik40VerbindungAbschnVerkn() = default;
};

} // namespace k40
