/*
 * Loads a part's shape from a CAD file, choosing the kernel's loader by the file's extension. A
 * file marked as media takes a detour: its verified bytes are written to a temporary copy, and the
 * loader gets the path of that copy instead.
 */
#include "nlib/occ/TOCC_CADFilePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/NLib5OccSysUtils.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/OccMediaDescription.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace nlib {

TOCC_CADFilePart::TOCC_CADFilePart(TNLCustomNode* parent) : TOCC_Part(parent) {}

TOCC_CADFilePart::TOCC_CADFilePart(TNLCustomNode* parent, const QString& fileName)
    : TOCC_Part(parent), m_fileName(fileName)
{
    SetName(ExtractFileNameWithoutExt(ExtractFileName(fileName)));
}

bool TOCC_CADFilePart::CreateShape(TOCC_ResultData& result)
{
    const TOCC_FileType fileType = GetOccFileType(m_fileName);
    if (fileType == TOCC_FileType::None)
        throw Exception(Format(u"invalid Filetype \"%s\"", {ExtractFileExt(m_fileName)}));
    // Declared outside the branch because QTemporaryFile removes its file when destroyed, and the
    // copy has to last until the loader has returned.
    QTemporaryFile checked;
    QString readName = m_fileName;
    if (!m_mediaFile.isEmpty()) {
        const QByteArray bytes = ReadVerifiedOccMediaFile(m_mediaFile);
        // Qt replaces the XXXXXX with a unique part, and the extension of the original name is
        // kept.
        checked.setFileTemplate(PrivateTempFolder(u"korplan7-cad"_s) + u"checked-XXXXXX"_s + ExtractFileExt(m_fileName));
        // A short write counts as a failure, so the kernel does not get a truncated copy.
        if (!checked.open() || checked.write(bytes) != bytes.size() || !checked.flush())
            throw Exception(Format(u"Datei \"%s\" kann nicht geschrieben werden. %s",
                                   {checked.fileName(), checked.errorString()}));
        checked.close();
        readName = checked.fileName();
    }
    const QByteArray file = readName.toUtf8();
    // Points into the buffer of `file`, which therefore has to outlive the loader call.
    const char* text = file.constData();
    switch (fileType) {
    case TOCC_FileType::BREP: return NLIB_OCC(OCC_IO_BREP_Load)(&text, &result);
    case TOCC_FileType::STEP: return NLIB_OCC(OCC_IO_STEP_Load)(&text, &result);
    case TOCC_FileType::IGES: return NLIB_OCC(OCC_IO_IGES_Load)(&text, &result);
    case TOCC_FileType::STL: return NLIB_OCC(OCC_IO_STL_Load)(&text, &result);
    case TOCC_FileType::VRML: return NLIB_OCC(OCC_IO_VRML_Load)(&text, &result);
    case TOCC_FileType::OBJ: return NLIB_OCC(OCC_IO_OBJ_Load)(&text, &result);
    // Already refused above; listed so that the switch names this value too.
    case TOCC_FileType::None: break;
    }
    return false;
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TOCC_CADFilePart, "NLib5.Occ.Part.CADFile")
{
    c.Property(u"FileName", &TOCC_CADFilePart::FileName);
}
