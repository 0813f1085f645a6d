#include <gtest/gtest.h>

#include <QString>

#include "nlib/core/Exception.h"
#include "nlib/math/TNLPoint3dArray.h"
#include "nlib/util/Format.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

TEST(TNLPoint3dArray, CopiesShareTheElementsUntilSetLength)
{
    TNLPoint3dArray a{{1, 2, 3}, {4, 5, 6}};
    const TNLPoint3dArray b = a;
    b[1].X = 40; // written through the other holder
    EXPECT_EQ(a[1].X, 40);
    EXPECT_TRUE(a.SharesWith(b));

    a.SetLength(3);
    EXPECT_FALSE(a.SharesWith(b));
    EXPECT_EQ(a.Length(), 3u);
    EXPECT_EQ(b.Length(), 2u);
    EXPECT_EQ(a[1].X, 40); // the old elements are kept
    a[0].X = 100;
    EXPECT_EQ(b[0].X, 1);

    EXPECT_THROW(b[2], EArgumentOutOfRange);
    EXPECT_THROW(TNLPoint3dArray()[0], EArgumentOutOfRange);
}

TEST(TNLPoint3dArray, TextShowsTheCountAndAtMostTenPoints)
{
    const TFormatSettings& en = TFormatSettings::EnUS();
    EXPECT_EQ(TNLPoint3dArray().ToText(en), u"0[]"_s);
    EXPECT_EQ((TNLPoint3dArray{{0, 0, 0}, {1, 2, 3}}).ToText(en), u"2[(0.000 0.000 0.000); (1.000 2.000 3.000)]"_s);
    EXPECT_EQ((TNLPoint3dArray{{1.5, 0, -2}}).ToText(TFormatSettings::DeDE()), u"1[(1,500 0,000 -2,000)]"_s);

    TNLPoint3dArray twelve(12);
    for (std::size_t i = 0; i < 12; ++i)
        twelve[i] = TNLPoint3D(static_cast<double>(i), 0, 0);
    const QString text = twelve.ToText(en);
    EXPECT_TRUE(text.startsWith(u"12[(0.000 0.000 0.000); (1.000"_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"(9.000 0.000 0.000); ...]"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"10.000"_s));
}

} // namespace
