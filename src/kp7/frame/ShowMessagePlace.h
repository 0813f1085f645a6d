#pragma once

#include "nlib/util/ProcessSlot.h"

#include <functional>

namespace nlib {
class TNLMessage;
}

namespace kp7 {

/// Shows the place a message is about (the main form focuses the module of the message's sender
/// and selects the sender there).
using TShowMessagePlaceHandler = std::function<void(nlib::TNLMessage* message)>;

/// The one process-wide handler of the show-place requests: the main form installs it, tests
/// install their own through ScopedSlot.
nlib::ProcessSlot<TShowMessagePlaceHandler>& ShowMessagePlaceHandlerSlot();

/// Asks for the message's place later, from the event loop, so that the dialog or view that
/// asks can close first. The request holds a guarded reference: a message freed before the
/// request runs (a discarded change takes its messages with it) makes it do nothing, and so
/// does a missing handler. The handler is the one installed when the request runs; what it
/// throws goes to the application's exception handler. GUI thread only.
void PostShowMessagePlace(nlib::TNLMessage* message);

} // namespace kp7
