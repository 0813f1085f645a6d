#include <gtest/gtest.h>

#include "nlib/util/NLib5Utils.h"

#include <set>

using namespace nlib;

namespace {

TEST(NLib5Utils, PointInRectIncludesTheBorders)
{
    const TRect r{10, 20, 30, 40};
    const struct { int32_t x, y; bool inside; } cases[] = {
        {10, 20, true}, {30, 40, true}, {20, 30, true}, {9, 30, false}, {31, 30, false},
        {20, 19, false}, {20, 41, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointInRect(c.x, c.y, r), c.inside) << c.x << "," << c.y;
    EXPECT_TRUE(PointInRect(10, 20, TRect{10, 20, 10, 20}));
    EXPECT_FALSE(PointInRect(10, 20, TRect{10, 20, 9, 20})); // never reordered
}

TEST(NLib5Utils, TimerRecTextAndClear)
{
    TTimerRec t;
    t.ID = 7;
    t.Count = 3;
    t.SumSec = 1.23456;
    t.Mean = 0.4115;
    t.Start = 99;
    EXPECT_EQ(t.Text(TFormatSettings::EnUS()), QStringLiteral("7: Count=3 Sum=1.235 Mean=0.412 "));
    EXPECT_EQ(t.Text(TFormatSettings::DeDE()), QStringLiteral("7: Count=3 Sum=1,235 Mean=0,412 "));
    t.Clear();
    EXPECT_EQ(t.Start, 0);
    EXPECT_EQ(t.Text(TFormatSettings::EnUS()), QStringLiteral("0: Count=0 Sum=0.000 Mean=0.000 "));
}

TEST(NLib5Utils, NanoSecondsNeverRunBackwards)
{
    int64_t last = GetNanoSeconds();
    for (int i = 0; i < 1000; ++i) {
        const int64_t now = GetNanoSeconds();
        ASSERT_GE(now, last);
        last = now;
    }
}

TEST(NLib5Utils, IsKeyDownAsksTheInstalledProvider)
{
    struct Keys : IKeyStateProvider {
        std::set<int> down;
        bool IsKeyDown(int key) const override { return down.count(key) > 0; }
    } keys;
    keys.down = {0x10};
    EXPECT_FALSE(IsKeyDown(0x10)); // headless default: nothing is down
    {
        const ScopedSlot<const IKeyStateProvider*> installed(KeyStateProviderSlot(), &keys);
        EXPECT_TRUE(IsKeyDown(0x10));
        EXPECT_FALSE(IsKeyDown(0x11));
    }
    EXPECT_FALSE(IsKeyDown(0x10));
}

} // namespace
