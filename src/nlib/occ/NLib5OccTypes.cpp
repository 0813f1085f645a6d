/*
 * Converts, resets and combines the plain records exchanged with the CAD bridge, and names the
 * default extension of each file type. The functions keep no state. Results and boxes are cleared
 * bytewise, and a box's limits count only while its valid flag is set.
 */
#include "nlib/occ/NLib5OccTypes.h"

#include "nlib/math/TNLMatrix3D.h"

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace nlib {

QString OccFileTypeExt(TOCC_FileType fileType)
{
    switch (fileType) {
    case TOCC_FileType::None: return {};
    case TOCC_FileType::BREP: return u".brep"_s;
    case TOCC_FileType::STEP: return u".step"_s;
    case TOCC_FileType::IGES: return u".iges"_s;
    case TOCC_FileType::STL: return u".stl"_s;
    case TOCC_FileType::VRML: return u".vrml"_s;
    case TOCC_FileType::OBJ: return u".obj"_s;
    }
    // Reached only by a value outside the enumeration, for instance one cast from a number.
    return {};
}

TOCC_Matrix34Data ToOccMatrix34Data(const TNLMatrix3D& m)
{
    TOCC_Matrix34Data r;
    // Rows and columns swap, so a shift of 5 along X, held in m41, arrives in a14.
    r.a11 = m.m11; r.a12 = m.m21; r.a13 = m.m31; r.a14 = m.m41;
    r.a21 = m.m12; r.a22 = m.m22; r.a23 = m.m32; r.a24 = m.m42;
    r.a31 = m.m13; r.a32 = m.m23; r.a33 = m.m33; r.a34 = m.m43;
    return r;
}

void Init(TOCC_Matrix34Data& data)
{
    data = TOCC_Matrix34Data{};
    data.a11 = data.a22 = data.a33 = 1;
}

void Clear(TOCC_BoundingBoxData& data)
{
    // Through memset, so the padding is 0 as well: the record is compared and passed as bytes.
    std::memset(&data, 0, sizeof data);
}

void Clear(TOCC_ResultData& data)
{
    std::memset(&data, 0, sizeof data);
}

QString ResultMessage(const TOCC_ResultData& data)
{
    // A message that fills the whole array has no NUL; memchr then gives null and the array size
    // serves as the length.
    const auto* end = static_cast<const char*>(std::memchr(data.Message, 0, sizeof data.Message));
    const qsizetype length = end ? end - data.Message : qsizetype(sizeof data.Message);
    return QString::fromUtf8(data.Message, length);
}

} // namespace nlib

// Defined outside nlib, beside the global record type, so argument-dependent lookup finds it from
// any namespace.
TOCC_BoundingBoxData operator+(const TOCC_BoundingBoxData& a, const TOCC_BoundingBoxData& b)
{
    if (a.FValid && b.FValid) {
        TOCC_BoundingBoxData r;
        nlib::Clear(r);
        r.FValid = true;
        r.FXmin = std::min(a.FXmin, b.FXmin);
        r.FXmax = std::max(a.FXmax, b.FXmax);
        r.FYmin = std::min(a.FYmin, b.FYmin);
        r.FYmax = std::max(a.FYmax, b.FYmax);
        r.FZmin = std::min(a.FZmin, b.FZmin);
        r.FZmax = std::max(a.FZmax, b.FZmax);
        return r;
    }
    // A cleared box is thus a neutral start for summing up many boxes.
    if (a.FValid)
        return a;
    if (b.FValid)
        return b;
    // A fresh box is returned so that leftover limits of invalid operands are not passed on.
    TOCC_BoundingBoxData r;
    nlib::Clear(r);
    return r;
}
