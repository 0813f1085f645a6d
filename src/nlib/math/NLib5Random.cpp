/*
 * Produces the random draws and picks the source that serves them: the installed one, else a
 * generator built on first use from a constant seed, which repeats its sequence until Randomize is
 * called.
 */
#include "nlib/math/NLib5Random.h"

#include <chrono>

namespace nlib {

void TNLRandomGenerator::Randomize()
{
    m_state = uint64_t(std::chrono::system_clock::now().time_since_epoch().count())
        ^ uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

uint64_t TNLRandomGenerator::Next()
{
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The upper 32 bits scaled to the range: uniform enough for ranges far below 2^32, and no
// division.
int32_t TNLRandomGenerator::Random(int32_t n)
{
    // Returns before Next, so an empty range does not advance the sequence.
    if (n <= 0)
        return 0;
    // With n = 6 and upper bits 0x80000000 the product is 3 * 2^32, giving 3.
    return int32_t(((Next() >> 32) * uint64_t(n)) >> 32);
}

ProcessSlot<INLRandomSource*>& RandomSourceSlot()
{
    static ProcessSlot<INLRandomSource*> slot("random source");
    return slot;
}

INLRandomSource& RandomSource()
{
    if (INLRandomSource* installed = RandomSourceSlot().Get())
        return *installed;
    static TNLRandomGenerator processSource(0x4B503752u);
    return processSource;
}

} // namespace nlib
