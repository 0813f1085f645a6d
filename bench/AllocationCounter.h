// Counts every heap allocation of a benchmark program, so the share of one run can be read off
// as the difference of two readings. A program that reads it adds AllocationCounter.cpp, which
// replaces the global operator new and delete for the whole program.
#pragma once

#include <atomic>

namespace kp7bench {

inline std::atomic<long long> g_allocations{0};

/// The heap allocations of the program so far.
inline long long Allocations() { return g_allocations.load(std::memory_order_relaxed); }

} // namespace kp7bench
