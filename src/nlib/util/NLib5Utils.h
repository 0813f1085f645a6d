#pragma once

#include "nlib/util/TRect.h"
#include "nlib/util/Format.h"
#include "nlib/util/ProcessSlot.h"

#include <QString>

#include <cstdint>

namespace nlib {

/// A monotonic clock in nanoseconds. Its origin is arbitrary: only differences mean something;
/// (after - before) / 1e9 gives seconds.
int64_t GetNanoSeconds();

/// Advises the kernel that the whole 2 MB pages inside the range may be backed by large pages:
/// a buffer of tens of megabytes filled at once (a file read into memory, inflated content)
/// then takes a few faults instead of one per 4 KB page. Only advice: nothing happens where the
/// system does not take it.
void AdviseLargePages(void* data, int64_t size);

/// Room on the heap for a load that makes tens of megabytes of small objects at once (a parts
/// database file of 46 MB becomes about 120 MB of them). For the scope's lifetime the heap
/// holds a free stretch of about the size given, advised for large pages, and the small
/// allocations are carved from it: filling it takes one fault per 2 MB instead of one per 4 KB
/// page, and the objects take far fewer TLB entries when they are walked. The stretch is only
/// address space until it is used; what the load leaves of it goes back at the end of the scope
/// as any freed memory does. Only for 64 MB or more (a content of about 21 MB): the C library's
/// heap then serves blocks of up to 31 MB itself instead of mapping them, which smaller loads
/// do not make up for. Where the heap does not work as this assumes, the reserve is simply
/// freed again and changes nothing.
class TLargePageHeapReserve {
public:
    explicit TLargePageHeapReserve(int64_t size);
    ~TLargePageHeapReserve();
    TLargePageHeapReserve(const TLargePageHeapReserve&) = delete;
    TLargePageHeapReserve& operator=(const TLargePageHeapReserve&) = delete;

private:
    void* m_cap = nullptr;
};

/// Timing statistics of one measured item (48 bytes; filled by whoever measures).
struct TTimerRec {
    int32_t StartCount = 0;
    int32_t ID = 0;
    int64_t Sum = 0;
    int32_t Count = 0;
    int64_t Start = 0;
    double SumSec = 0;
    double Mean = 0;

    void Clear() { *this = TTimerRec(); }
    /// "<ID>: Count=<Count> Sum=<SumSec, 3 decimals> Mean=<Mean, 3 decimals> " (blank at the end).
    QString Text(const TFormatSettings& settings = DefaultFormatSettings()) const;
};
static_assert(sizeof(TTimerRec) == 48);

/// True when Left <= x <= Right and Top <= y <= Bottom: the borders belong to the rectangle.
inline bool PointInRect(int32_t x, int32_t y, const TRect& rect)
{
    return rect.Left <= x && x <= rect.Right && rect.Top <= y && y <= rect.Bottom;
}

/// Where IsKeyDown gets the key state from. The base library has no input of its own; the UI
/// layer installs a provider that answers from the state of the event being handled.
class IKeyStateProvider {
public:
    virtual ~IKeyStateProvider() = default;
    /// Whether the key with this (Windows) virtual-key code is down.
    virtual bool IsKeyDown(int virtualKey) const = 0;
};

/// The installed key state provider (not owned; it must outlive its installation), empty for
/// the default, which answers "not down" for every key.
ProcessSlot<const IKeyStateProvider*>& KeyStateProviderSlot();
bool IsKeyDown(int virtualKey);

} // namespace nlib
