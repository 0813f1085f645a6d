#pragma once

// The components' pictograms as the program's raw-data resources: SVG files of the media,
// each named as the resource it stands for (view prefix and article number, ".svg" added).

#include <QString>
#include <QStringList>

namespace tdb40 {

/// The pictogram folder of a media folder (given with its closing separator): "Piktogramme/".
QString BauteilPiktogrammPath(const QString& AMediaPath);

/// Registers every "<name>.svg" file of the folder as the raw-data resource <name> and answers
/// the names registered; a missing folder registers nothing.
QStringList RegisterBauteilPiktogramme(const QString& AFolder);

/// Removes the names again.
void UnregisterBauteilPiktogramme(const QStringList& ANames);

} // namespace tdb40
