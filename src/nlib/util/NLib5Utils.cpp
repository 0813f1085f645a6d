#include "nlib/util/NLib5Utils.h"

#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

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

namespace {

/// The reserve's pieces: below the largest size the heap still serves from its own area once
/// the mapping threshold has risen (glibc raises it to the size of a freed mapped block, up to
/// 32 MB on 64-bit systems).
constexpr size_t kReservePiece = size_t(30) << 20;
constexpr size_t kThresholdProbe = size_t(31) << 20;
/// Below this the faults saved do not make up for what the reserve leaves behind: the heap
/// serves blocks of up to 31 MB from its own area from then on, and a save right after the read
/// of a 9 MB document took 1.2 to 1.5 times as long as a save alone (0.8 to 1.1 times without).
constexpr int64_t kSmallestReserve = int64_t(64) << 20;

} // namespace

TLargePageHeapReserve::TLargePageHeapReserve(int64_t size)
{
#if defined(__GLIBC__)
    if (size < kSmallestReserve)
        return;
    // A freed mapped block lifts the heap's mapping threshold above the pieces, so that they
    // come from the heap's own area rather than from mappings of their own.
    // (Through a volatile pointer: a block freed unused may otherwise never be asked for.)
    void* volatile probe = std::malloc(kThresholdProbe);
    std::free(probe);
    const size_t count = size_t((uint64_t(size) + kReservePiece - 1) / kReservePiece);
    std::vector<void*> pieces;
    pieces.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        void* piece = std::malloc(kReservePiece);
        if (!piece)
            break;
        pieces.push_back(piece);
    }
    // One more piece above the others keeps the heap from giving their memory straight back
    // when they are freed; it is freed at the end of the scope.
    m_cap = std::malloc(kReservePiece);
    if (!m_cap || pieces.empty()) {
        for (void* piece : pieces)
            std::free(piece);
        return;
    }
    const auto [lowest, highest] = std::minmax_element(pieces.begin(), pieces.end());
    const auto low = reinterpret_cast<uintptr_t>(*lowest);
    const auto high = reinterpret_cast<uintptr_t>(*highest) + kReservePiece;
    // Side by side as the heap grows: advised as one stretch, else piece by piece.
    if (high - low < (kReservePiece + 4096) * pieces.size())
        AdviseLargePages(*lowest, int64_t(high - low));
    else
        for (void* piece : pieces)
            AdviseLargePages(piece, int64_t(kReservePiece));
    for (void* piece : pieces)
        std::free(piece);
#else
    (void)size;
#endif
}

TLargePageHeapReserve::~TLargePageHeapReserve()
{
    std::free(m_cap);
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
