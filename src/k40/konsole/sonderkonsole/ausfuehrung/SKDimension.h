#pragma once

// The dimension choice that the round-tube and the socket column share.

#include "tdb40/grunddaten/TDB40Dimension.h"

#include <functional>
#include <vector>

namespace nlib {
class TNLCustomNode;
}

namespace k40 {

/// Fills the prepared list with the dimensions of `ADimList` (database order) whose Wert is at
/// most `AMaxDimWert` and that at least one part below the candidate lists fits (each list's
/// subtree walked depth-first, stopping at the first fit).
void SKFillDimensionEnum(tdb40::TSVDimensionEnum* AEnum, nlib::TNLCustomNode* ADimList, int32_t AMaxDimWert,
                         const std::vector<nlib::TNLCustomNode*>& AKandidaten,
                         const std::function<bool(nlib::TNLCustomNode*, const QString&)>& APasst);

/// The dimension link: none on an empty list; a listed dimension stays; otherwise the entry
/// nearest to the old Wert (the first of equals), asked as a question when it is smaller by
/// more than 0.5. False while the list is not valid.
bool SKValidateDimensionLink(tdb40::TSVDimensionEnum* AEnum, tdb40::TSVDimensionLink* ALink);

} // namespace k40
