#pragma once

// Small part kinds of the scene tests over K40OCC's builders, and their registration.

#include "nlib/occ/TOCC_Part.h"

namespace kp7test {

/// A tube about +Z from z = 0 to Length.
class TTestTubePart : public nlib::TOCC_Part {
    NL_OBJECT(TTestTubePart, nlib::TOCC_Part)
public:
    using TOCC_Part::TOCC_Part;
    double Diameter = 100, Length = 200, WallThickness = 5;
    bool CreateShape(TOCC_ResultData& result) override;
};

/// A solid cylinder on the XY plane, axis +Z.
class TTestCylinderPart : public nlib::TOCC_Part {
    NL_OBJECT(TTestCylinderPart, nlib::TOCC_Part)
public:
    using TOCC_Part::TOCC_Part;
    double Diameter = 20, Height = 100;
    bool CreateShape(TOCC_ResultData& result) override;
};

/// A part whose shape cannot be made: it answers false with "Kein Rohr".
class TTestFailPart : public nlib::TOCC_Part {
    NL_OBJECT(TTestFailPart, nlib::TOCC_Part)
public:
    using TOCC_Part::TOCC_Part;
    bool CreateShape(TOCC_ResultData& result) override;
};

} // namespace kp7test
