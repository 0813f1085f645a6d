#pragma once

#include "nlib/util/Exception.h"

#include <QByteArray>
#include <QString>

namespace nlib {

// The program's named data resources: a lookup of names (matched without regard to case) to
// Qt resource paths, which the program fills at start-up.

/// A resource that does not exist.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

/// Registers (or replaces) the resource AName as the Qt resource or file at APath.
void RegisterRCDataResource(const QString& AName, const QString& APath);
/// Removes the resource's name again.
void UnregisterRCDataResource(const QString& AName);
bool RCDataResourceExists(const QString& AName);
/// The bytes of the resource; EResNotFound "Resource <name> not found" when there is none.
QByteArray ReadRCDataResource(const QString& AName);

} // namespace nlib
