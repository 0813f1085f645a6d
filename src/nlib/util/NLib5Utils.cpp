#include "nlib/util/NLib5Utils.h"

#include <sys/mman.h>

#include <chrono>
#include <cmath>

namespace nlib {

namespace {

// Nanoseconds per tick of the clock, fixed for the whole run.
constexpr double kNanoSecondsPerTick =
    1e9 * double(std::chrono::steady_clock::period::num) / double(std::chrono::steady_clock::period::den);

} // namespace

void AdviseLargePages(void* data, int64_t size)
{
    constexpr uintptr_t kLarge = uintptr_t(2) << 20;
    if (!data || size <= 0)
        return;
    const auto at = reinterpret_cast<uintptr_t>(data);
    const uintptr_t begin = (at + kLarge - 1) & ~(kLarge - 1);
    const uintptr_t end = (at + uintptr_t(size)) & ~(kLarge - 1);
    if (end > begin)
        (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

int64_t GetNanoSeconds()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    if constexpr (std::chrono::steady_clock::period::num == 1 && std::chrono::steady_clock::period::den == 1000000000)
        return static_cast<int64_t>(ticks);
    else
        return static_cast<int64_t>(std::llround(static_cast<double>(ticks) * kNanoSecondsPerTick));
}

QString TTimerRec::Text(const TFormatSettings& settings) const
{
    return Format(u"%d: Count=%d Sum=%.3f Mean=%.3f ", {ID, Count, SumSec, Mean}, settings);
}

ProcessSlot<const IKeyStateProvider*>& KeyStateProviderSlot()
{
    static ProcessSlot<const IKeyStateProvider*> slot("key state provider");
    return slot;
}

bool IsKeyDown(int virtualKey)
{
    const IKeyStateProvider* provider = KeyStateProviderSlot().Get();
    return provider && provider->IsKeyDown(virtualKey);
}

} // namespace nlib
