/*
 * Replaces the global new and delete so that each thread counts its own allocations. The throwing
 * new goes through the nothrow one, which counts and calls malloc, so both forms of delete can use
 * free.
 */
#include "bench/allocation_count.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

std::int64_t fenwold::bench::AllocationCount() {
    return allocations;
}

// The standard library's array forms call these.

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    // malloc may return null for zero bytes, which the throwing form would take for a failure.
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
