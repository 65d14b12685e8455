/*
 * Replaces the C allocator's entry points, so each such call passes through Count() before it goes
 * on to the C library. Start and Stop switch a thread-local flag, so other threads allocate
 * uncounted. free is left alone, since the blocks still come from the C library's heap.
 */
#include "AllocationCounter.h"

#include <cstdlib>

// Under the sanitizers their own allocator must stay in place.
#ifndef CHOMP_BENCH_NO_ALLOCATOR

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {
// Thread-locals of the executable itself need no allocation to reach.
thread_local bool tCounting = false;
thread_local std::size_t tCount = 0;

// Runs before the request is forwarded, so a failed one counts too.
inline void Count() {
    if (tCounting) ++tCount;
}
}  // namespace

extern "C" {
void* malloc(std::size_t size) noexcept {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    Count();
    return __libc_calloc(count, size);
}
// Counts once even if the block is resized in place.
void* realloc(void* p, std::size_t size) noexcept {
    Count();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    Count();
    void* p = __libc_memalign(alignment, size);
    // The error is the return value, and *out stays untouched.
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}

namespace bench {
bool AllocationsCounted() {
    return true;
}
// Does not nest: a second start drops the count so far.
void StartCountingAllocations() {
    tCount = 0;
    tCounting = true;
}
std::size_t StopCountingAllocations() {
    tCounting = false;
    return tCount;
}
}  // namespace bench

#else

namespace bench {
// Lets callers tell a real 0 from no counting.
bool AllocationsCounted() {
    return false;
}
void StartCountingAllocations() {}
std::size_t StopCountingAllocations() {
    return 0;
}
}  // namespace bench

#endif
