#pragma once

#include "k40/intf/Ik40AbschnittVerknuepfung.h"

namespace nlib {
class TNLSVDouble;
} // namespace nlib

namespace k40 {

/// An angle link as the sections beside it read it.
class Ik40WinkelAbschnVerkn : public virtual Ik40AbschnittVerknuepfung {
public:
    virtual nlib::TNLSVDouble* GetSVSchnittWinkel() const = 0;
    virtual nlib::TNLSVDouble* GetSVWinkelOffset() const = 0;

protected:
    ~Ik40WinkelAbschnVerkn() = default;
};

} // namespace k40
