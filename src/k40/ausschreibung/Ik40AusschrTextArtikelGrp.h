#pragma once

#include "k40/ausschreibung/TK40AusschrTextArtikel.h"

namespace k40 {

/// The tender-text article group of a module's output group, as the module walks it: every
/// article in order until the method stops; false when it stopped.
class Ik40AusschrTextArtikelGrp {
public:
    virtual bool IterateAusschrTextArtikel(const Tk40AusschrTextArtikelMethod& AMethod) = 0;

protected:
    ~Ik40AusschrTextArtikelGrp() = default;
};

} // namespace k40
