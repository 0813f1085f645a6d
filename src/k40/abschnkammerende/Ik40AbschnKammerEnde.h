#pragma once

namespace k40 {

class Ik40ArtikelHandler;
class Tk40Artikel;

/// The end of a section chamber as the chamber's profile calculation reaches it while it hands
/// in its articles: each end adds its own saw cut to the profile's article. The ends' values
/// and their other operations join this interface with the chamber-section ends themselves.
class Ik40AbschnKammerEnde {
public:
    /// Adds the end's saw cut to the article (none: nothing).
    virtual void AddSaegeSchnitt(Ik40ArtikelHandler* AArtikelHandler, Tk40Artikel* AArtikel) = 0;

protected:
    ~Ik40AbschnKammerEnde() = default;
};

} // namespace k40
