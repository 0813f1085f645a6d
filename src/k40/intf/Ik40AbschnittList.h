/*
 * Gives the product access to its sections as a whole: total length, width and height, nozzle and
 * console counts, and the nozzle sums. Single sections and the links beside them are fetched by
 * index, and the Iterate methods pass sections or nozzles to a callback.
 */
#pragma once

#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40Stutzen.h"

#include <cstdint>

namespace nlib {
class TNLSVDouble;
class TNLSVInteger;
} // namespace nlib

namespace k40 {

class Ik40AbschnittVerknuepfung;
class Ik40StutzenSummen;

/// The section list as the product and its nodes read it.
class Ik40AbschnittList {
public:
    virtual nlib::TNLSVDouble* GetSVGestreckteLaenge() const = 0;
    virtual nlib::TNLSVDouble* GetSVMaxBreite() const = 0;
    virtual nlib::TNLSVDouble* GetSVHoehe() const = 0;
    virtual nlib::TNLSVInteger* GetSVStutzenAnzahl() const = 0;
    virtual nlib::TNLSVInteger* GetSVKonsoleIstAnzahl() const = 0;
    virtual Ik40StutzenSummen* GetStutzenSummenIntf() const = 0;
    virtual int32_t GetAbschnittCount() const = 0;
    /// None for an index outside the sections.
    virtual Ik40Abschnitt* GetAbschnittIntf(int32_t AIndex) const = 0;
    // The link leads back to its neighbours through PrevAbschnittIntf and NextAbschnittIntf, which
    // give none at the ends of the list, so test the result before following it.
    virtual Ik40AbschnittVerknuepfung* GetLeftAbschnittVerknuepfungIntf(int32_t AIndex) const = 0;
    virtual Ik40AbschnittVerknuepfung* GetRightAbschnittVerknuepfungIntf(int32_t AIndex) const = 0;
    virtual Ik40Abschnitt* GetFirstAbschnittIntf() const = 0;
    virtual Ik40Abschnitt* GetLastAbschnittIntf() const = 0;
    // Tk40AbschnittIntfMethod is a std::function, so a lambda can be passed directly; invoking an
    // empty one throws std::bad_function_call.
    virtual bool IterateAbschnittIntf(const Tk40AbschnittIntfMethod& AMethod) = 0;
    virtual bool IterateStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateValidStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateExtraStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateAutoStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateValidExtraStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;
    virtual bool IterateValidAutoStutzenIntf(const Tk40StutzenIntfMethod& AMethod) = 0;

protected:
    ~Ik40AbschnittList() = default;
};

} // namespace k40
