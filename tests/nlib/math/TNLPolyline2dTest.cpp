/*
 * Checks that joining polylines with points, arrays or each other builds a new polyline, and that
 * a polyline shares no elements with the arrays it is made from or converted to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "nlib/math/TNLPolyline2d.h"

using namespace nlib;

namespace {

// Reduces a polyline to its X values in order, enough to identify the points here since each test
// point has equal coordinates.
std::vector<double> Xs(const TNLPolyline2d& p)
{
    std::vector<double> r;
    for (int i = 0; i < p.Count(); ++i)
        r.push_back(p.GetPoint(i).X);
    return r;
}

TEST(TNLPolyline2d, SumsAppendTheOtherOperandWhicheverSideItIs)
{
    const TNLPolyline2d line(TNLPoint2dArray{{5, 5}, {6, 6}});
    const TNLPoint2dArray pair{{7, 7}, {8, 8}};
    // The point stands on the left yet lands at the end.
    EXPECT_EQ(Xs(TNLPoint2d(1, 1) + line), (std::vector<double>{5, 6, 1}));
    EXPECT_EQ(Xs(line + TNLPoint2d(1, 1)), (std::vector<double>{5, 6, 1}));
    EXPECT_EQ(Xs(pair + line), (std::vector<double>{5, 6, 7, 8}));
    EXPECT_EQ(Xs(line + pair), (std::vector<double>{5, 6, 7, 8}));
    EXPECT_EQ(Xs(line + line), (std::vector<double>{5, 6, 5, 6}));
    EXPECT_EQ(line.Count(), 2); // the operands stay as they were
    EXPECT_EQ(Xs(line.Inverse()), (std::vector<double>{6, 5}));
}

TEST(TNLPolyline2d, HoldsItsOwnCopyOfThePoints)
{
    TNLPoint2dArray points{{1, 1}, {2, 2}};
    const TNLPolyline2d line = points;
    points[0] = TNLPoint2d(9, 9);
    EXPECT_EQ(line.GetPoint(0).X, 1);
    TNLPoint2dArray out = line;
    out[1] = TNLPoint2d(9, 9);
    EXPECT_EQ(line.GetPoint(1).X, 2);
}

} // namespace
