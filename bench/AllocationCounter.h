#pragma once
// Counts heap allocations made on one thread: every malloc-family call, so the game's
// C++ code, SDL, cairo and Box2D are all seen. The bench executable replaces the C
// allocator entry points and forwards them to the C library's own.
#include <cstddef>

namespace bench {

/// False where the allocator cannot be replaced (sanitizer builds); counts stay 0.
[[nodiscard]] bool AllocationsCounted();
/// Starts counting the calling thread's allocations from 0.
void StartCountingAllocations();
/// Stops counting and returns how many allocations were made since the start.
std::size_t StopCountingAllocations();

}  // namespace bench
