#pragma once

#include <gtest/gtest.h>

#include "nlib/math/NLib5Random.h"

#include <cstddef>
#include <vector>

namespace kp7test {

/// A random source that answers a script of draws and records the bound of every draw, so a
/// test can check which draws an operation makes, in which order. Reseeding does nothing.
/// Installed for its lifetime into the process slot.
class ScriptedRandom final : public nlib::INLRandomSource {
public:
    explicit ScriptedRandom(std::vector<int32_t> script)
        : m_script(std::move(script)), m_installed(nlib::RandomSourceSlot(), this)
    {
    }
    void Randomize() override {}
    int32_t Random(int32_t n) override
    {
        m_bounds.push_back(n);
        if (m_next >= m_script.size()) {
            ADD_FAILURE() << "a draw below " << n << " beyond the script";
            return 0;
        }
        const int32_t value = m_script[m_next++];
        EXPECT_TRUE(n <= 0 ? value == 0 : (value >= 0 && value < n)) << value << " is no draw below " << n;
        return value;
    }
    const std::vector<int32_t>& Bounds() const { return m_bounds; }
    bool ScriptUsedUp() const { return m_next == m_script.size(); }

private:
    std::vector<int32_t> m_script;
    std::vector<int32_t> m_bounds;
    std::size_t m_next = 0;
    nlib::ScopedSlot<nlib::INLRandomSource*> m_installed;
};

/// The process-wide source replaced by one of fixed seed for a scope.
class FixedSeed {
public:
    explicit FixedSeed(uint64_t seed) : m_source(seed), m_installed(nlib::RandomSourceSlot(), &m_source) {}

private:
    nlib::TNLFixedSeedRandom m_source;
    nlib::ScopedSlot<nlib::INLRandomSource*> m_installed;
};

} // namespace kp7test
