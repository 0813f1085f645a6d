#pragma once

#include "nlib/util/ProcessSlot.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace nlib {

class Exception;

/// The application's global exception handler: reports an error to the user where a routine
/// is asked to handle its errors itself instead of raising them. The program installs its
/// handler at start-up; without one the message goes to Qt's warning output. Used from the GUI
/// thread only.
using TNLExceptionHandler = std::function<void(const Exception&)>;

/// The installed handler, empty for the default. A test installs its own through ScopedSlot.
ProcessSlot<TNLExceptionHandler>& ApplicationExceptionHandlerSlot();
void HandleApplicationException(const Exception& e);

/// The message an exception of no known class is reported with.
inline constexpr char16_t cUnknownExceptionText[] = u"Unbekannter Fehler";

/// Hands the exception being handled to the application's handler: an Exception as it is, a
/// std::exception with its what() text, anything else with cUnknownExceptionText. Call it only
/// inside a catch block. A handler that fails itself is reported to Qt's warning output, so the
/// call never throws.
void HandleCurrentException() noexcept;

/// Runs a command at an entry point of the program (a click, a tab change, a timer, an event):
/// whatever it throws goes to the application's handler and no further, because an exception
/// unwinding through Qt's event delivery ends the event loop with the documents still open.
/// True when the call returned normally.
template <class F>
bool GuardedCall(F&& call) noexcept
{
    try {
        std::forward<F>(call)();
        return true;
    } catch (...) {
        HandleCurrentException();
        return false;
    }
}

/// Wraps a slot for a signal connection so that it runs through GuardedCall. The slot takes
/// either all the signal's arguments or none.
namespace detail {
// The choice between the two calls is made here, in a function of its own: clang up to 14
// instantiates both branches of an "if constexpr" in a lambda nested in a generic lambda.
template <class S, class... A>
void CallSlot(S& slot, A&&... args)
{
    if constexpr (std::is_invocable_v<S&, A...>)
        slot(std::forward<A>(args)...);
    else
        slot();
}
} // namespace detail

template <class F>
auto Guarded(F&& slot)
{
    return [slot = std::forward<F>(slot)](auto&&... args) mutable {
        GuardedCall([&] { detail::CallSlot(slot, std::forward<decltype(args)>(args)...); });
    };
}

} // namespace nlib
