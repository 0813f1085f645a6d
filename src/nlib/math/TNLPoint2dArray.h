#pragma once

#include "nlib/core/RttiDecl.h"
#include "nlib/math/SharedArray.h"
#include "nlib/math/TNLPoint2d.h"

namespace nlib {

/// A list of points, shared by reference between holders (see SharedArray); intersections and
/// point lists of contours return it.
using TNLPoint2dArray = SharedArray<TNLPoint2d>;
NL_DECLARE_TYPE(TNLPoint2dArray)

} // namespace nlib
