#include "nlib/util/ExceptionHandler.h"

#include "nlib/util/Exception.h"

#include <QtGlobal>

#include <exception>

namespace nlib {

namespace {
void Report(const Exception& e) noexcept
{
    try {
        HandleApplicationException(e);
    } catch (const std::exception& failed) {
        qWarning("%s (reporting it failed: %s)", e.what(), failed.what());
    } catch (...) {
        qWarning("%s (reporting it failed)", e.what());
    }
}
} // namespace

ProcessSlot<TNLExceptionHandler>& ApplicationExceptionHandlerSlot()
{
    static ProcessSlot<TNLExceptionHandler> slot("exception handler");
    return slot;
}

void HandleApplicationException(const Exception& e)
{
    if (const TNLExceptionHandler& handler = ApplicationExceptionHandlerSlot().Get()) {
        // A copy: the handler may install another while it runs.
        const TNLExceptionHandler running = handler;
        running(e);
        return;
    }
    qWarning("%s", e.what());
}

void HandleCurrentException() noexcept
{
    // Building the message may itself fail (no memory); then only the warning output is left.
    try {
        try {
            throw;
        } catch (const Exception& e) {
            Report(e);
        } catch (const std::exception& e) {
            Report(Exception(QString::fromUtf8(e.what())));
        } catch (...) {
            Report(Exception(QString::fromUtf16(cUnknownExceptionText)));
        }
    } catch (...) {
        qWarning("an exception could not be reported");
    }
}

} // namespace nlib
