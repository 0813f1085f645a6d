#pragma once

#include "nlib/occ/TOCC_Part.h"

#include <vector>

namespace nlib {

/// A part whose shape comes from a closed wire in the XY plane: corner points, and arc centres
/// (|R| above 1e-6) whose arc runs from the point before to the point after. The wire is owned
/// and may change at any time; every added point has the shape made again.
class TOCC_WiredPart : public TOCC_Part {
    NL_OBJECT(TOCC_WiredPart, TOCC_Part)
public:
    using TOCC_Part::TOCC_Part;

    int32_t PointCount() const { return int32_t(m_wirePointArray.size()); }
    /// The point at `index`, 0-based; the caller keeps it below PointCount.
    const TOCC_WirePointRec& GetWirePoint(int32_t index) const { return m_wirePointArray[size_t(index)]; }
    /// Appends the point unless it equals the last one in all three values (within the
    /// default relative tolerance); an appended point has the shape made again.
    void AddWirePoint(double x, double y, double r);
    /// Empties the wire without invalidating the shape.
    void ClearWire() { m_wirePointArray.clear(); }

protected:
    const TOCC_WirePointRec* WirePoints() const { return m_wirePointArray.data(); }
    /// False with a message in `result` when the wire has no point: the bridge would have
    /// nothing to build from.
    bool CheckWire(TOCC_ResultData& result) const;

private:
    std::vector<TOCC_WirePointRec> m_wirePointArray;
};

/// The face of the wire, with circular through-holes, extruded along +Z by PrismLength.
class TOCC_PrismPart : public TOCC_WiredPart {
    NL_OBJECT(TOCC_PrismPart, TOCC_WiredPart)
public:
    using TOCC_WiredPart::TOCC_WiredPart;

    double PrismLength() const { return m_prismLength; }
    void SetPrismLength(double value);
    int32_t HoleCount() const { return int32_t(m_holeArray.size()); }
    const TOCC_HoleRec& GetHole(int32_t index) const { return m_holeArray[size_t(index)]; }
    /// Appends a hole of diameter `d` centred at (x, y); no duplicate test.
    void AddHole(double x, double y, double d);

    /// OCC_MakePrism with the wire, the holes and the length. A zero length fails with an
    /// empty message and an empty wire with its own, both without calling the bridge.
    bool CreateShape(TOCC_ResultData& result) override;

private:
    double m_prismLength = 0;
    std::vector<TOCC_HoleRec> m_holeArray;
};

/// The face of the wire revolved a full turn about the Y axis through the origin (X is the
/// radius, Y the position along the axis).
class TOCC_RevolPart : public TOCC_WiredPart {
    NL_OBJECT(TOCC_RevolPart, TOCC_WiredPart)
public:
    using TOCC_WiredPart::TOCC_WiredPart;

    /// OCC_MakeRevol with the wire; an empty wire fails without calling the bridge.
    bool CreateShape(TOCC_ResultData& result) override;
};

} // namespace nlib
