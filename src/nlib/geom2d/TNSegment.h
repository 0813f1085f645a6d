#pragma once

#include <cstdint>

#include "nlib/core/TNLSet.h"
#include "nlib/geom2d/TNPoint2d.h"
#include "nlib/geom2d/TNRotDir.h"

namespace nlib {

enum class TNSegmentState { Line, CCW, CalcM };
using TNSegmentStates = TNLSet<TNSegmentState>;

/// One piece of a contour: a straight line or a circular arc ending at FPe; it starts wherever the
/// previous piece ended. An arc is given either by its centre FPm or by its radius FR (state CalcM),
/// in which case Calc places the centre so that the arc is the shorter one through both points.
struct TNSegment {
    TNSegmentStates FStates{TNSegmentState::Line};
    int32_t FTag = 0;
    TNPoint2d FPe;
    TNPoint2d FPm;
    double FR = 0;

    TNSegment() = default;
    /// A line ending at ape.
    explicit TNSegment(const TNPoint2d& ape) : FPe(ape) {}
    /// An arc of radius ar ending at ape; its centre is calculated later.
    TNSegment(const TNPoint2d& ape, double ar, TNRotDir arotDir);
    /// An arc ending at ape about apm; the radius is the distance between them.
    TNSegment(const TNPoint2d& ape, const TNPoint2d& apm, TNRotDir arotDir);

    bool IsLine() const { return FStates.Contains(TNSegmentState::Line); }
    TNRotDir RotDir() const { return FStates.Contains(TNSegmentState::CCW) ? TNRotDir::CCW : TNRotDir::CW; }

    /// Calculates FPm from the start point: the mid point of a line, the centre of a radius arc.
    /// Raises "Arc Error: R<L" when the chord exceeds the diameter by more than 2e-5.
    void Calc(const TNPoint2d& afrom);
};

} // namespace nlib
