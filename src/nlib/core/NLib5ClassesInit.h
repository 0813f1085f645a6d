#pragma once

namespace nlib {

/// The object model's start-up registrations, made before any object is read from a stream:
/// the clipboard format of object streams, then the object creators of TNLCustomObject (its
/// parameterless constructor, for any descendant) and TNLCustomNode (its constructor with
/// parent, when the parent is none or a node; asked first). Runs once per process; nothing is
/// unregistered.
void InitNLib5Classes();

} // namespace nlib
