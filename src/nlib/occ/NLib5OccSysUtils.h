#pragma once

#include "nlib/occ/NLib5OccTypes.h"

#include <QString>

namespace nlib {

/// The CAD file type of a file by its extension, ignoring case: ".nle"/".brep" BREP,
/// ".stp"/".step" STEP, ".igs"/".iges" IGES, ".stl" STL, ".vrm"/".vrml" VRML, ".obj" OBJ;
/// any other extension, or none, None.
TOCC_FileType GetOccFileType(const QString& fileName);

} // namespace nlib
