#pragma once

#include "nlib/occ/TOCC_Part.h"

namespace nlib {

/// A part whose shape is read from a CAD exchange file (BREP, STEP, IGES, STL, VRML, OBJ by the
/// file's extension) at every make; the file is not kept open. Its shape is given back like
/// every part's, at a remake and when the part goes.
class TOCC_CADFilePart : public TOCC_Part {
    NL_OBJECT(TOCC_CADFilePart, TOCC_Part)
public:
    explicit TOCC_CADFilePart(TNLCustomNode* parent = nullptr);
    /// Keeps the full path; the node is named after the file without folder and without its
    /// last extension ("/m/BREP/4711.brep" gives "4711", "y.part.stp" gives "y.part").
    TOCC_CADFilePart(TNLCustomNode* parent, const QString& fileName);

    const QString& FileName() const { return m_fileName; }
    /// The file's path inside the media folder ("BREP/4711.brep") for a file of the media: it
    /// is read only when the media folder's signed description names it with the checksum of
    /// its bytes (OccMediaDescription.h). Empty (the default) for any other file.
    const QString& MediaFile() const { return m_mediaFile; }
    void SetMediaFile(const QString& relativePath) { m_mediaFile = relativePath; }

    /// The loader of the file's type with the file name; an extension outside the list raises
    /// "invalid Filetype \"%s\"" with the extension as the name carries it. A media file is
    /// checked first and raises the check's reason when it fails; the kernel then reads a copy
    /// of the checked bytes in a private folder, so the file cannot change between check and
    /// read.
    bool CreateShape(TOCC_ResultData& result) override;

private:
    QString m_fileName;
    QString m_mediaFile;
};

} // namespace nlib
