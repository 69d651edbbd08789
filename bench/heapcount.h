// Counts the allocations and frees made while `counting` is set, by replacing the global
// operators new and delete. Include it in exactly one source file of a benchmark program.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace heapcount {
inline std::atomic<bool> counting{false};
inline std::atomic<long> heapCalls{0};
} // namespace heapcount

void *operator new(size_t size)
{
    if (heapcount::counting)
        ++heapcount::heapCalls;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    if (heapcount::counting && p)
        ++heapcount::heapCalls;
    std::free(p);
}

void operator delete(void *p, size_t) noexcept
{
    operator delete(p);
}
