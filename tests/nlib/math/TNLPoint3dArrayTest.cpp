/*
 * Pins the text form of a 3D point array: the full count, then up to ten points with three
 * decimals, and an ellipsis if more follow.
 */
#include <gtest/gtest.h>

#include <QString>

#include "nlib/math/TNLPoint3dArray.h"
#include "nlib/util/Format.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

TEST(TNLPoint3dArray, TextShowsTheCountAndAtMostTenPoints)
{
    const TFormatSettings& en = TFormatSettings::EnUS();
    EXPECT_EQ(Point3dArrayToText(TNLPoint3dArray(), en), u"0[]"_s);
    EXPECT_EQ(Point3dArrayToText(TNLPoint3dArray{{0, 0, 0}, {1, 2, 3}}, en), u"2[(0.000 0.000 0.000); (1.000 2.000 3.000)]"_s);
    EXPECT_EQ(Point3dArrayToText(TNLPoint3dArray{{1.5, 0, -2}}, TFormatSettings::DeDE()), u"1[(1,500 0,000 -2,000)]"_s);

    TNLPoint3dArray twelve;
    for (int i = 0; i < 12; ++i)
        twelve.Add(TNLPoint3D(i, 0, 0));
    const QString text = Point3dArrayToText(twelve, en);
    EXPECT_TRUE(text.startsWith(u"12[(0.000 0.000 0.000); (1.000"_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"(9.000 0.000 0.000); ...]"_s)) << text.toStdString();
    // The eleventh point would print as 10.000, so its absence shows where the list is cut.
    EXPECT_FALSE(text.contains(u"10.000"_s));

    // Exactly ten points is the boundary: all are shown and no ellipsis follows. Shortening the
    // copy must leave the original at twelve.
    TNLPoint3dArray ten = twelve.Copy();
    ten.SetLength(10);
    EXPECT_TRUE(Point3dArrayToText(ten, en).endsWith(u"(9.000 0.000 0.000)]"_s));
    EXPECT_EQ(twelve.Length(), 12);
}

} // namespace
