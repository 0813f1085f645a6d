/*
 * Gives the printed documents the texts of a nozzle, each read from the nozzle at the time of the
 * call; nothing is cached, and the pointer must not be null.
 */
#include "kp7/doc/KP7StutzenTexts.h"

#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <cmath>

namespace kp7 {

QString KP7DimensionText(const k40::Tk40Stutzen* AStutzen) { return AStutzen->GetDimensionText(); }

QString KP7NenndruckText(const k40::Tk40Stutzen* AStutzen) { return AStutzen->GetNenndruckText(); }

QString KP7ArmaturText(const k40::Tk40Stutzen* AStutzen) { return AStutzen->GetArmaturText(); }

QString KP7ArmaturBeschr(const k40::Tk40Stutzen* AStutzen) { return AStutzen->ArmaturBeschr(); }

QString KP7KammerIndexText(const k40::Tk40Stutzen* AStutzen) { return AStutzen->GetKammerIndexText(); }

// The nozzle supplies only the typed value here; tdb40 turns it into the display text.
QString KP7KammerTypText(const k40::Tk40Stutzen* AStutzen)
{
    return tdb40::KammerTypText(AStutzen->SVKammerTyp()->TypedValue());
}

} // namespace kp7
