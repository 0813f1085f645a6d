#pragma once

#include "nlib/math/SharedArray.h"
#include "nlib/math/TNLPoint3D.h"

namespace nlib {

/// A growable list of points, shared by reference between holders (see SharedArray): an element
/// written through one holder is seen by all; a separate list is made by building a new array.
using TNLPoint3dArray = SharedArray<TNLPoint3D>;
NL_DECLARE_TYPE(TNLPoint3dArray)

/// The count, then "[", the points as "(%.3f %.3f %.3f)" separated by "; " (after the tenth of
/// more than ten "; ..."), then "]".
QString Point3dArrayToText(const TNLPoint3dArray& points);
QString Point3dArrayToText(const TNLPoint3dArray& points, const TFormatSettings& settings);

} // namespace nlib
