/*
 * Checks the calculation of the curve on which a branch pipe meets a main pipe. A record carries
 * the pipe sizes, kind and mode into CalcCylinderIntersection together with an angle, and the same
 * record brings the results back. In the expected points the main axis runs along X and the branch
 * axis along Z, so y and z must fit the main radius, and x and y the branch radius. Results are
 * compared with hand-derived values, must be zero after a failure, and must be symmetric and
 * closed over a full turn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLCylinderIntersection.h"

using namespace nlib;

namespace {

// The record is initialised before the arguments are stored, so the fields without an argument
// (AuxPoint and the results) start out cleared. The reverse order would wipe the arguments again.
TNLCylinderIntersection Record(uint8_t kind, uint8_t mode, double d1, double w1, double d2, double w2,
                               double allowance = 0, TNLPoint3D axis = {})
{
    TNLCylinderIntersection r;
    InitCylinderIntersection(r);
    r.Kind = kind;
    r.Mode = mode;
    r.Diameter1 = d1;
    r.Wall1 = w1;
    r.Diameter2 = d2;
    r.Wall2 = w2;
    r.Allowance = allowance;
    r.AxisPoint = axis;
    return r;
}

/// The intersections are solved numerically: 1e-9 mm is their precision.
constexpr double kTol = 1e-9;
using kp7test::ExpectNear;

// At y = 25 on the main radius 50 this leaves z = sqrt(1875), about 43.301.
const double kH = std::sqrt(50.0 * 50 - 25.0 * 25); // height of a 25 mm offset on a 50 mm radius

// At angle t the expected point has x = R2 * cos(t), y = R2 * sin(t) and z = sqrt(R1 * R1 - y *
// y), with radii chosen by the mode. Mode 3 at pi/2 takes 25 + 2 = 27 for the branch and the bore
// 45 for the main pipe: z = sqrt(2025 - 729) = 36. The developed length of kind 2 is 25 times the
// angle, leaving the allowance out; kind 1 unrolls the main pipe, 50 * asin(25 / 50).
TEST(TNLCylinderIntersection, MeetingPointsByModeAndKind)
{
    // Main pipe 100 x 5 (R1 50, r1 45), branch 50 x 5 (R2 25, r2 20) unless stated otherwise.
    const struct {
        const char* name;
        TNLCylinderIntersection rec;
        double angle;
        // The outer and inner points lie on the two wall surfaces of the pipe chosen by Kind. For
        // kind 1 the step inward is radial to the main axis: 45 / 50 = 0.9 turns y = 25 into 22.5.
        // Without a wall all three points coincide.
        TNLPoint3D point, outer, inner;
        double developed;
    } cases[] = {
        {"outer/outer, branch reference, 0", Record(2, 1, 100, 0, 50, 0), 0, {25, 0, 50}, {25, 0, 50}, {25, 0, 50}, 0},
        {"outer/outer, branch reference, pi/2", Record(2, 1, 100, 0, 50, 0), cHalfPi, {0, 25, kH}, {0, 25, kH}, {0, 25, kH}, 25 * cHalfPi},
        {"outer/outer, main reference, pi/2", Record(1, 1, 100, 0, 50, 0), cHalfPi, {0, 25, kH}, {0, 25, kH}, {0, 25, kH}, 50 * std::asin(0.5)},
        {"inner/inner, main reference", Record(1, 4, 100, 5, 50, 5), 0, {20, 0, 45}, {20, 0, 50}, {20, 0, 45}, 0},
        {"inner/inner, branch reference", Record(2, 4, 100, 5, 50, 5), 0, {20, 0, 45}, {25, 0, 45}, {20, 0, 45}, 0},
        {"main outer plus allowance / branch inner", Record(1, 2, 100, 5, 50, 5, 2), 0, {20, 0, 52}, {20, 0, 50}, {20, 0, 45}, 0},
        {"main inner / branch outer plus allowance", Record(2, 3, 100, 5, 50, 5, 2), cHalfPi, {0, 27, 36}, {0, 25, 36}, {0, 20, 36}, 25 * cHalfPi},
        {"branch blended: inner at 0", Record(2, 5, 100, 5, 50, 5), 0, {20, 0, 50}, {25, 0, 50}, {20, 0, 50}, 0},
        {"branch blended: outer at pi/2", Record(2, 5, 100, 5, 50, 5), cHalfPi, {0, 25, kH}, {0, 25, kH}, {0, 20, kH}, 25 * cHalfPi},
        {"main blended: inner at 0", Record(1, 6, 100, 5, 50, 5), 0, {25, 0, 45}, {25, 0, 50}, {25, 0, 45}, 0},
        {"main blended: outer at pi/2", Record(1, 6, 100, 5, 50, 5), cHalfPi, {0, 25, kH}, {0, 25, kH}, {0, 22.5, 0.9 * kH}, 50 * std::asin(0.5)},
        {"branch axis off the origin", Record(2, 1, 100, 0, 50, 0, 0, {10, 5, 99}), cPi, {-15, 5, std::sqrt(2475.0)}, {-15, 5, std::sqrt(2475.0)}, {-15, 5, std::sqrt(2475.0)}, 25 * cPi},
        {"negative angle goes once round", Record(2, 1, 100, 0, 50, 0), -cHalfPi, {0, -25, kH}, {0, -25, kH}, {0, -25, kH}, 25 * 3 * cHalfPi},
        {"branch 1 mm wider than the main pipe", Record(2, 1, 100, 0, 100.5, 0), cHalfPi, {0, 50.25, 0}, {0, 50.25, 0}, {0, 50.25, 0}, 50.25 * cHalfPi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is const and the calculation writes into its argument, so it works on a copy.
        TNLCylinderIntersection rec = c.rec;
        ASSERT_TRUE(CalcCylinderIntersection(rec, c.angle));
        ExpectNear(rec.Point, c.point, kTol);
        ExpectNear(rec.OuterPoint, c.outer, kTol);
        ExpectNear(rec.InnerPoint, c.inner, kTol);
        EXPECT_NEAR(rec.DevelopedLength, c.developed, 1e-9);
    }
}

// A wall equal to the radius leaves a bore of 0 and is refused even in mode 1, which measures on
// the outer surfaces. The 104 branch reaches y = 52 against a main radius of 50 and fails, whereas
// y = 50.25 is still accepted above, with z = 0.
TEST(TNLCylinderIntersection, FailuresClearTheResults)
{
    const struct { const char* name; TNLCylinderIntersection rec; double angle; } cases[] = {
        {"branch reaches 2 mm beyond the main pipe", Record(2, 1, 100, 0, 104, 0), cHalfPi},
        {"no inner radius of the main pipe", Record(1, 1, 100, 50, 50, 5), 0},
        {"no inner radius, inner mode", Record(2, 4, 100, 50, 50, 5), 0},
        {"no inner radius of the branch", Record(2, 1, 100, 5, 50, 25), 0},
        {"no main diameter", Record(2, 1, 0, 0, 50, 0), 0},
        {"no branch diameter", Record(2, 1, 100, 0, 0, 0), 0},
        {"unknown mode", Record(2, 7, 100, 5, 50, 5), 0},
        {"mode 0", Record(2, 0, 100, 5, 50, 5), 0},
        {"unknown kind", Record(3, 1, 100, 5, 50, 5), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TNLCylinderIntersection rec = c.rec;
        // Non-zero values go in first; otherwise zeros afterwards would not prove that the failing
        // call cleared them.
        rec.Point = rec.OuterPoint = rec.InnerPoint = TNLPoint3D(7, 7, 7);
        rec.DevelopedLength = 7;
        EXPECT_FALSE(CalcCylinderIntersection(rec, c.angle));
        ExpectNear(rec.Point, {}, kTol);
        ExpectNear(rec.OuterPoint, {}, kTol);
        ExpectNear(rec.InnerPoint, {}, kTol);
        EXPECT_EQ(rec.DevelopedLength, 0);
    }
    // A wall of the main pipe that leaves no bore fails in every mode.
    for (uint8_t mode = 1; mode <= 6; ++mode) {
        TNLCylinderIntersection rec = Record(1, mode, 100, 50, 50, 5);
        EXPECT_FALSE(CalcCylinderIntersection(rec, 0.3)) << int(mode);
    }
}

// For kind 1 the developed length takes its sign from y, so mirrored angles give opposite lengths.
// Kind 2 would count a negative angle once round instead, and the last check would not hold.
TEST(TNLCylinderIntersection, TheSampledCurveIsSymmetricAndClosed)
{
    // The drawing samples 241 angles in steps of 1.5 degrees, 0 and 360 both included.
    TNLCylinderIntersection rec = Record(1, 1, 200, 8, 120, 6);
    TNLCylinderIntersection first = rec, last = rec;
    ASSERT_TRUE(CalcCylinderIntersection(first, 0));
    ASSERT_TRUE(CalcCylinderIntersection(last, 240 * 0.02617993877991494));
    ExpectNear(last.Point, first.Point, kTol);
    // Steps 1 to 119 cover 1.5 to 178.5 degrees; 0 and 180 degrees are their own mirror images.
    for (int i = 1; i < 120; ++i) {
        TNLCylinderIntersection a = rec, b = rec;
        ASSERT_TRUE(CalcCylinderIntersection(a, i * 0.02617993877991494));
        ASSERT_TRUE(CalcCylinderIntersection(b, -i * 0.02617993877991494));
        EXPECT_NEAR(a.Point.Y, -b.Point.Y, 1e-9);
        EXPECT_NEAR(a.Point.Z, b.Point.Z, 1e-9);
        EXPECT_NEAR(a.DevelopedLength, -b.DevelopedLength, 1e-9);
    }
}

TEST(TNLCylinderIntersection, InitClearsEveryField)
{
    TNLCylinderIntersection rec = Record(2, 3, 1, 2, 3, 4, 5, {6, 7, 8});
    rec.AuxPoint = rec.Point = rec.OuterPoint = rec.InnerPoint = TNLPoint3D(1, 1, 1);
    rec.DevelopedLength = 9;
    InitCylinderIntersection(rec);
    EXPECT_EQ(rec.Kind, 0);
    EXPECT_EQ(rec.Mode, 0);
    // One sum is enough because the values set before are all positive: a field left over could
    // not be cancelled by another.
    EXPECT_EQ(rec.Diameter1 + rec.Wall1 + rec.Diameter2 + rec.Wall2 + rec.Allowance + rec.DevelopedLength, 0);
    for (const TNLPoint3D& p : {rec.AxisPoint, rec.AuxPoint, rec.Point, rec.OuterPoint, rec.InnerPoint})
        ExpectNear(p, {}, kTol);
}

} // namespace
