#pragma once

#include "nlib/util/ProcessSlot.h"

#include <cstdint>

namespace nlib {

/// The pseudo-random source the searches of the base library draw from. One serves the whole
/// process; a test installs its own through RandomSourceSlot() and a ScopedSlot.
class INLRandomSource {
public:
    virtual ~INLRandomSource() = default;
    /// Starts a new sequence from the clock.
    virtual void Randomize() = 0;
    /// A draw uniformly distributed in 0 .. n - 1; 0 for n <= 0.
    virtual int32_t Random(int32_t n) = 0;
};

/// A small generator of our own (SplitMix64): the same seed gives the same draws on every
/// platform and compiler, which the standard library's distributions do not promise.
class TNLRandomGenerator : public INLRandomSource {
public:
    explicit TNLRandomGenerator(uint64_t seed = 0) : m_state(seed) {}
    void SetSeed(uint64_t seed) { m_state = seed; }
    void Randomize() override;
    int32_t Random(int32_t n) override;

private:
    uint64_t Next();
    uint64_t m_state;
};

/// A generator that starts its seed again wherever the process-wide one would reseed from the
/// clock: whatever draws from it depends on the seed alone.
class TNLFixedSeedRandom final : public TNLRandomGenerator {
public:
    explicit TNLFixedSeedRandom(uint64_t seed) : TNLRandomGenerator(seed), m_seed(seed) {}
    void Randomize() override { SetSeed(m_seed); }

private:
    uint64_t m_seed;
};

/// The slot "random source": empty means the process's own generator.
ProcessSlot<INLRandomSource*>& RandomSourceSlot();
/// The source installed in the slot, else the process's own generator.
INLRandomSource& RandomSource();

} // namespace nlib
