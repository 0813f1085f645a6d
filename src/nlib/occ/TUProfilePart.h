#pragma once

#include "nlib/occ/TOCC_ProfileRecordPart.h"

namespace nlib {

/// A U profile: its cross-section in the XY plane, symmetric about the Y axis across Width from
/// y = 0 upwards, extruded along +Z by Length.
/// Parameters: 1 Length, 2 Height, 3 Width, 4 WallThickness, 5 OuterRadius.
class TUProfilePart : public TOCC_ProfileRecordPart<TUProfileData> {
    NL_OBJECT(TUProfilePart, TOCC_Part)
public:
    using TOCC_ProfileRecordPart::TOCC_ProfileRecordPart;

    /// OCC_MakeUProfile with the record as it is.
    bool CreateShape(TOCC_ResultData& result) override;
};

} // namespace nlib
