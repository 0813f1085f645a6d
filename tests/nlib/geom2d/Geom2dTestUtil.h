/*
 * Turns point lists and polylines into plain coordinate pairs and compares them, and checks that a
 * call raises an error with a given text. Points feeds its result to ExpectPoints, so both
 * containers share one comparison.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "nlib/util/Exception.h"
#include "nlib/geom2d/TNPoint2dList.h"
#include "nlib/geom2d/TNPolyline2d.h"

namespace geom2dtest {

struct Pt {
    double x, y;
};

inline std::vector<Pt> Points(const nlib::TNPoint2dList& list)
{
    std::vector<Pt> v;
    for (int i = 0; i < list.GetCount(); ++i)
        v.push_back({list.GetPoint(i).X, list.GetPoint(i).Y});
    return v;
}

inline std::vector<Pt> Points(const nlib::TNPolyline2d& poly)
{
    std::vector<Pt> v;
    for (int i = 0; i < poly.GetCount(); ++i)
        v.push_back({poly.GetPoint(i).X, poly.GetPoint(i).Y});
    return v;
}

/// The points in this order, each coordinate within tol.
inline void ExpectPoints(const std::vector<Pt>& actual, const std::vector<Pt>& expected, double tol = 1e-9)
{
    // A failed ASSERT leaves this helper at once, so the loop cannot index past the shorter
    // vector; the calling test itself runs on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i);
        EXPECT_NEAR(actual[i].x, expected[i].x, tol);
        EXPECT_NEAR(actual[i].y, expected[i].y, tol);
    }
}

/// The call raises an exception of type E whose message is exactly `message`.
template <class E = nlib::Exception>
void ExpectError(const std::function<void()>& call, const QString& message)
{
    try {
        call();
        // Reached only when the call returned normally; an exception of a type other than E passes
        // the handler and fails the test in the framework.
        ADD_FAILURE() << "no exception, expected " << message.toStdString();
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

} // namespace geom2dtest
