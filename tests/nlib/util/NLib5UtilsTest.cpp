#include <gtest/gtest.h>

#include "nlib/util/NLib5Utils.h"

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace nlib;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizedHeap = true;
#else
constexpr bool kSanitizedHeap = false;
#endif
#else
constexpr bool kSanitizedHeap = false;
#endif

/// Bytes the C library's heap hands out at the moment.
size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

/// A mapping of the process and its "THPeligible" entry: 1 where the kernel may back it by
/// large pages, 0 where not, -1 where the system does not tell.
struct Mapping {
    uintptr_t From = 0, To = 0;
    int Eligible = -1;
};

std::vector<Mapping> Mappings()
{
    std::vector<Mapping> mappings;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    while (std::getline(smaps, line)) {
        unsigned long long from = 0, to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-')
            mappings.push_back({uintptr_t(from), uintptr_t(to), -1});
        else if (!mappings.empty() && line.rfind("THPeligible:", 0) == 0)
            mappings.back().Eligible = std::atoi(line.c_str() + 12);
    }
    return mappings;
}

int LargePageEligible(const std::vector<Mapping>& mappings, const void* at)
{
    const auto address = reinterpret_cast<uintptr_t>(at);
    for (const Mapping& m : mappings)
        if (m.From <= address && address < m.To)
            return m.Eligible;
    return -1;
}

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

TEST(NLib5Utils, LargePageHeapReserveKeepsWhatIsMadeInItAndGivesTheRestBack)
{
    // None, below the smallest reserve, and a reserve of several pieces.
    for (const int64_t size : {int64_t(0), int64_t(40) << 20, int64_t(100) << 20}) {
        SCOPED_TRACE(size);
        const size_t before = HeapInUse();
        std::vector<std::string> made;
        {
            const TLargePageHeapReserve room(size);
            made.reserve(20000);
            for (int i = 0; i < 20000; ++i)
                made.emplace_back(40 + i % 50, char('a' + i % 26));
        }
        for (int i = 0; i < 20000; ++i)
            ASSERT_EQ(made[size_t(i)], std::string(size_t(40 + i % 50), char('a' + i % 26))) << i;
        made.clear();
        made.shrink_to_fit();
        // Nothing of the reserve stays handed out (a few kilobytes of the library's own).
        EXPECT_LT(HeapInUse(), before + (64u << 10));
    }
}

TEST(NLib5Utils, SmallObjectsMadeInALargeReserveGetRoomAdvisedForLargePages)
{
    if (kSanitizedHeap)
        GTEST_SKIP() << "the sanitizer's heap serves every block from its own mappings";
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(mode, modes);
    if (modes.find("[never]") != std::string::npos || LargePageEligible(Mappings(), &modes) < 0)
        GTEST_SKIP() << "no large pages for this process";
    std::vector<std::unique_ptr<char[]>> blocks;
    {
        const TLargePageHeapReserve room(int64_t(100) << 20);
        for (int i = 0; i < 20000; ++i)
            blocks.push_back(std::make_unique<char[]>(1000));
    }
    // Some come from what the heap had free before, and the 2 MB around the ends of the
    // reserve's pieces share their large page with other memory; the others lie in advised room.
    const std::vector<Mapping> mappings = Mappings();
    int eligible = 0;
    for (const auto& block : blocks)
        eligible += LargePageEligible(mappings, block.get()) == 1 ? 1 : 0;
    EXPECT_GE(eligible, 15000);
}

} // namespace
