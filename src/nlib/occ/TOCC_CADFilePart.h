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

    /// The loader of the file's type with the file name; an extension outside the list raises
    /// "invalid Filetype \"%s\"" with the extension as the name carries it.
    bool CreateShape(TOCC_ResultData& result) override;

private:
    QString m_fileName;
};

} // namespace nlib
