#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

// The replaced operator new and delete below pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

std::atomic<long> g_allocations{0};

void* operator new(size_t size) {
    countAllocation();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
