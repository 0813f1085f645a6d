#pragma once

namespace nlib {

/// The object model's start-up registrations, made before any object is read from a stream:
/// the clipboard format of object streams, then the object creators (the parameterless
/// constructor for any class, then the constructor with parent, used when the class has one
/// and the parent fits: it is asked first). Runs once per process; nothing is unregistered.
void InitNLib5Classes();

} // namespace nlib
