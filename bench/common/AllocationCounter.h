#pragma once
// Heap allocations since the program started, counted at malloc (and calloc, realloc and the
// aligned forms), so every allocation of the process is seen: operator new and aligned new, the
// physics library's aligned allocator, the navigation library and the graphics driver. Linking
// brind_bench_alloc interposes those functions for the whole process, so a benchmark can show that
// a steady frame allocates nothing.

#include <cstdint>

namespace bench {
// Every thread's.
uint64_t Allocations();
// The calling thread's only. On the frame loop's thread that is the game's own work plus whatever
// the driver does inside the calls made there; Allocations() minus it is the driver's own threads.
uint64_t ThisThreadAllocations();
}
