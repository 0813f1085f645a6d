#pragma once

// The dimension choice that the round-tube and the socket column share.

#include "tdb40/grunddaten/TDB40Dimension.h"

#include <functional>
#include <vector>

namespace nlib {
class TNLCustomNode;
class TNLSuperValue;
} // namespace nlib

namespace tdb40 {
class TTDBRoot;
}

namespace k40 {

/// Fills the prepared list with the dimensions of `ADimList` (database order) whose Wert is at
/// most `AMaxDimWert` and that at least one part below the candidate lists fits (each list's
/// subtree walked depth-first, stopping at the first fit).
void SKFillDimensionEnum(tdb40::TSVDimensionEnum* AEnum, nlib::TNLCustomNode* ADimList, int32_t AMaxDimWert,
                         const std::vector<nlib::TNLCustomNode*>& AKandidaten,
                         const std::function<bool(nlib::TNLCustomNode*, const QString&)>& APasst);

/// The database's dimension lists; none without them.
tdb40::TDimensionGrp* SKDimensionGrp(tdb40::TTDBRoot* ARoot);

/// The dimension link's validator: waits for the list; then none on an empty list; a listed
/// dimension stays; otherwise the entry nearest to the old Wert (the first of equals), asked
/// as a question when it is smaller by more than 0.5. Not valid while the list is not.
void SKValidateDimensionLink(nlib::TNLSuperValue* ASender, bool& AValid, tdb40::TSVDimensionEnum* AEnum,
                             tdb40::TSVDimensionLink* ALink);

} // namespace k40
