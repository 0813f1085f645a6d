#pragma once

#include <functional>

namespace nlib {

class Exception;

/// The application's global exception handler: reports an error to the user where a routine
/// is asked to handle its errors itself instead of raising them. The program installs its
/// handler at start-up; without one the message goes to Qt's warning output. Used from the GUI
/// thread only.
using TNLExceptionHandler = std::function<void(const Exception&)>;

/// Installs handler (an empty one restores the default) and returns the one it replaces.
TNLExceptionHandler SetApplicationExceptionHandler(TNLExceptionHandler handler);
void HandleApplicationException(const Exception& e);

} // namespace nlib
