#pragma once

#include <functional>

namespace k40 {

class TK40AusschrTextArtikel;

/// Called per article; setting AStop ends the iteration.
using Tk40AusschrTextArtikelMethod = std::function<void(TK40AusschrTextArtikel* AArtikel, bool& AStop)>;

/// The tender-text article group of a module's output group, as the module walks it: every
/// article in order until the method stops; false when it stopped.
class Ik40AusschrTextArtikelGrp {
public:
    virtual bool IterateAusschrTextArtikel(const Tk40AusschrTextArtikelMethod& AMethod) = 0;

protected:
    ~Ik40AusschrTextArtikelGrp() = default;
};

} // namespace k40
