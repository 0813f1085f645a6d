#pragma once

namespace kp7 {

/// The printed documents' share of the application layer's start-up: their classes, the two
/// logos among the program's data resources and the four application style sheets.
void RegisterKP7DocTypes();
/// Registers the logos and makes the style sheets; a second call changes nothing.
void InitKP7Doc();
/// Frees the style sheets and forgets the logos' names.
void ShutdownKP7Doc();

} // namespace kp7
