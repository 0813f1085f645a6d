/*
 * SVG files of one folder are published as resources under their bare file names; the returned
 * list is what the unregister function needs to take them back.
 */
#include "tdb40/bauteil/TDB40BauteilPiktogramm.h"

#include "nlib/util/RCDataResources.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace tdb40 {

QString BauteilPiktogrammPath(const QString& AMediaPath) { return AMediaPath + u"Piktogramme/"_s; }

QStringList RegisterBauteilPiktogramme(const QString& AFolder)
{
    QStringList names;
    const QDir dir(AFolder);
    // Article numbers may hold dots: only the last suffix is cut off.
    for (const QString& file : dir.entryList({u"*.svg"_s}, QDir::Files, QDir::Name)) {
        // Cuts the four characters of ".svg": "A12.5.svg" becomes "A12.5".
        const QString name = file.chopped(4);
        // A file named just ".svg" would give an empty resource name.
        if (name.isEmpty())
            continue;
        nlib::RegisterRCDataResource(name, dir.filePath(file));
        names << name;
    }
    return names;
}

void UnregisterBauteilPiktogramme(const QStringList& ANames)
{
    for (const QString& name : ANames)
        nlib::UnregisterRCDataResource(name);
}

} // namespace tdb40
