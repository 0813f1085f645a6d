/*
 * Maps upper-cased names to paths in one in-memory table and touches the file behind a name only
 * when it is asked about or read. Registering stores the path unchecked.
 */
#include "nlib/util/RCDataResources.h"

#include "nlib/util/Format.h"

#include <QFile>
#include <QHash>

namespace nlib {

namespace {

QHash<QString, QString>& Resources()
{
    static QHash<QString, QString> resources;
    return resources;
}

QString Key(const QString& AName) { return AName.toUpper(); }

} // namespace

void RegisterRCDataResource(const QString& AName, const QString& APath) { Resources().insert(Key(AName), APath); }

void UnregisterRCDataResource(const QString& AName) { Resources().remove(Key(AName)); }

bool RCDataResourceExists(const QString& AName)
{
    const auto it = Resources().constFind(Key(AName));
    return it != Resources().constEnd() && QFile::exists(*it);
}

QByteArray ReadRCDataResource(const QString& AName)
{
    const auto it = Resources().constFind(Key(AName));
    if (it != Resources().constEnd()) {
        QFile file(*it);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    // Reached for an unknown name and for a registered path that cannot be opened alike; the
    // message shows the name as the caller wrote it.
    throw EResNotFound(Format(u"Resource %s not found", {AName}));
}

} // namespace nlib
