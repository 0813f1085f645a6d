/*
 * Finds the CAD file type for a file name by looking its lower-cased extension up in a small fixed
 * table.
 */
#include "nlib/occ/NLib5OccSysUtils.h"

#include "nlib/util/NLib5FileUtils.h"

using namespace Qt::StringLiterals;

namespace nlib {

TOCC_FileType GetOccFileType(const QString& fileName)
{
    struct TEntry {
        QStringView Ext;
        TOCC_FileType FileType;
    };
    // Entries need the dot and lower case, because the whole lowered extension is compared:
    // "Part.STP" becomes ".stp" and gives STEP.
    static constexpr TEntry kTable[] = {
        {u".nle", TOCC_FileType::BREP}, {u".brep", TOCC_FileType::BREP},
        {u".stp", TOCC_FileType::STEP}, {u".step", TOCC_FileType::STEP},
        {u".igs", TOCC_FileType::IGES}, {u".iges", TOCC_FileType::IGES},
        {u".stl", TOCC_FileType::STL},
        {u".vrm", TOCC_FileType::VRML}, {u".vrml", TOCC_FileType::VRML},
        {u".obj", TOCC_FileType::OBJ},
    };
    const QString ext = ExtractFileExt(fileName).toLower();
    for (const TEntry& entry : kTable) {
        if (ext == entry.Ext)
            return entry.FileType;
    }
    return TOCC_FileType::None;
}

} // namespace nlib
