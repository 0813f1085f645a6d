#pragma once

namespace nlib {
template<class T>
class TNLObjectSuperValueT;
} // namespace nlib

namespace k40 {

class Tk40KammerVerbindung;
using Tk40SVKammerVerbindung = nlib::TNLObjectSuperValueT<Tk40KammerVerbindung>;

/// A chamber of a distributor, as the joints and sections read it.
class Ik40KammerVer {
public:
    /// The joint to the next chamber (its object none for the last chamber).
    virtual Tk40SVKammerVerbindung* GetSVKammerVerbindung() const = 0;

protected:
    ~Ik40KammerVer() = default;
};

} // namespace k40
