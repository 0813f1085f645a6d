/*
 * Turns UTF-16 message text into thrown exceptions for the geometry code; neither function returns
 * to its caller.
 */
#include "nlib/geom2d/Geom2dErrors.h"

#include "nlib/util/Format.h"

namespace nlib::geom2d {

void RaiseError(const char16_t* message)
{
    throw Exception(QString::fromUtf16(message));
}

void RaiseAssertion(const char16_t* unit, int line)
{
    throw EAssertionFailed(Format(u"%s (%s.pas, Zeile %d)", {u"Assertion fehlgeschlagen", unit, line}));
}

} // namespace nlib::geom2d
