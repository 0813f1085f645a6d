/*
 * Registers the point list type and writes a list as short text whose length stays bounded however
 * many points there are.
 */
#include "nlib/math/TNLPoint3dArray.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/util/Format.h"

using namespace Qt::StringLiterals;

namespace nlib {

NL_REGISTER_DYNARRAY(TNLPoint3dArray, "NLib5.Math.Vector3D") {}

QString Point3dArrayToText(const TNLPoint3dArray& points)
{
    return Point3dArrayToText(points, DefaultFormatSettings());
}

QString Point3dArrayToText(const TNLPoint3dArray& points, const TFormatSettings& settings)
{
    constexpr int shown = 10;
    const int count = points.Length();
    // The full count is written even if the points are cut off: twelve points give "12[", ten
    // points and "; ...]", an empty list "0[]".
    QString r = QString::number(count) + u'[';
    for (int i = 0; i < count && i < shown; ++i) {
        if (i > 0)
            r += u"; "_s;
        const TNLPoint3D& p = points[i];
        r += Format(u"(%.3f %.3f %.3f)", {p.X, p.Y, p.Z}, settings);
    }
    if (count > shown)
        r += u"; ..."_s;
    return r + u']';
}

} // namespace nlib
