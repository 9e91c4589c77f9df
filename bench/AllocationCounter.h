#pragma once
#include <atomic>

// Heap allocations made in this benchmark binary: the replaced operator new counts each one, and
// other allocators (GMP) add theirs through countAllocation().
extern std::atomic<long> g_allocations;

inline void countAllocation() { g_allocations.fetch_add(1, std::memory_order_relaxed); }
