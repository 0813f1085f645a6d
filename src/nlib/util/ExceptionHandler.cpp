#include "nlib/util/ExceptionHandler.h"

#include "nlib/util/Exception.h"

#include <QtGlobal>

namespace nlib {

namespace {
TNLExceptionHandler g_handler;
}

TNLExceptionHandler SetApplicationExceptionHandler(TNLExceptionHandler handler)
{
    TNLExceptionHandler previous = std::move(g_handler);
    g_handler = std::move(handler);
    return previous;
}

void HandleApplicationException(const Exception& e)
{
    if (g_handler) {
        g_handler(e);
        return;
    }
    qWarning("%s", e.what());
}

} // namespace nlib
