#pragma once

#include <QString>

namespace k40 {
class Tk40Stutzen;
}

namespace kp7 {

// The texts the printed documents show of a nozzle, each read from the nozzle's values as
// they stand. They are gathered here so that the documents read them in one place.

/// The short title of the linked dimension ("DN 50"); empty without one.
QString KP7DimensionText(const k40::Tk40Stutzen* AStutzen);
/// The pressure rating of a flanged nozzle; empty for the others.
QString KP7NenndruckText(const k40::Tk40Stutzen* AStutzen);
/// The chosen valve's name and the valve's free description; empty without valve segment.
QString KP7ArmaturText(const k40::Tk40Stutzen* AStutzen);
QString KP7ArmaturBeschr(const k40::Tk40Stutzen* AStutzen);
/// The name of the chamber the nozzle is connected to; empty while there is none.
QString KP7KammerIndexText(const k40::Tk40Stutzen* AStutzen);
/// The display text of the chamber type the nozzle sits on.
QString KP7KammerTypText(const k40::Tk40Stutzen* AStutzen);

} // namespace kp7
