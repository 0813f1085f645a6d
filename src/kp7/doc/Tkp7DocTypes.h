#pragma once

#include "nlib/core/TNLSet.h"
#include "tdb40/types/K40Types.h"

#include <cstdint>

namespace nlib {
class TNLStyleSheet;
}

namespace kp7 {

/// The printed documents of the application, by the ordinal the output groups and the
/// documents view use.
enum class Tkp7DocKind : uint8_t {
    None, Anfrage, Bestellung, VerteilerVA, VerteilerDS, HYSVA, HYSDS, Aufbauelemente, ArtikelList, StueckList,
};

/// A set of document kinds: bit n for ordinal n, held in 16 bits where it is passed on.
using Tkp7DocKinds = nlib::TNLSet<Tkp7DocKind>;

inline uint16_t Tkp7DocKindsToWord(Tkp7DocKinds AKinds) { return uint16_t(AKinds.Bits() & 0xFFFF); }
inline Tkp7DocKinds Tkp7DocKindsFromWord(uint16_t AWord) { return Tkp7DocKinds::FromBits(AWord); }

/// A request for a module's documents: which kinds, the drawing parts, the style sheet to
/// draw with (not owned) and whether the output is monochrome.
struct Tkp7DocData {
    Tkp7DocKinds DocKinds;
    tdb40::Tk40GraphicParts GraphicParts;
    nlib::TNLStyleSheet* StyleSheet = nullptr;
    bool Monochrome = false;
};

} // namespace kp7
