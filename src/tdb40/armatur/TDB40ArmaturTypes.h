#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/RttiDecl.h"
#include "nlib/core/TNLSuperValueT.h"

#include <cstdint>

namespace tdb40 {

// The enumerations of the valves (unit "TDB40.Armatur.Types"). Stored by ordinal: never
// reorder.

/// Flow direction of a valve; only manufacturer valves carry one.
enum class TDurchflussrichtung : uint8_t { None, Bilateral, Positiv, Negativ };
/// The side to which the operating element points in the drawing.
enum class TSchaltrichtung : uint8_t { UntenRechts, RechtsOben, ObenLinks, LinksUnten };
/// State of a valve segment: none, standard valve, manufacturer valve.
enum class TArmaturState : uint8_t { None, Simple, Extended };

NL_DECLARE_TYPE(TDurchflussrichtung)
NL_DECLARE_TYPE(TSchaltrichtung)
NL_DECLARE_TYPE(TArmaturState)

/// What a valve hands its kind and its operating element to draw a symbol: the view side, the
/// switching direction, the turn (built in by 180 degrees) and the sizes in mm. The valve fills
/// it; kind and element only read it.
struct Tk40ArmaturGraphicData2D {
    nlib::TNLSight Sight = nlib::TNLSight::None;
    TDurchflussrichtung Durchflussrichtung = TDurchflussrichtung::None;
    TSchaltrichtung SchaltRichtung = TSchaltrichtung::UntenRechts;
    bool Gedreht = false;
    double Breite = 0;
    double Hoehe = 0;
    double Spindelhoehe = 0;
};

NL_DECLARE_TYPE(Tk40ArmaturGraphicData2D)

void RegisterTypesOfTDB40ArmaturTypes();

} // namespace tdb40

NL_DECLARE_SUPER_VALUE(tdb40::TSchaltrichtung)
NL_DECLARE_SUPER_VALUE(tdb40::TArmaturState)
