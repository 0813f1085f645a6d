/*
 * Passes the heap requests of the program to malloc and free and counts each request on the way.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

void* operator new(std::size_t size)
{
    kp7bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken here for exhausted memory.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
