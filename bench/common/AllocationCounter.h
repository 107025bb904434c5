#pragma once
// Heap allocations made through the global operator new since the program started. Linking
// brind_bench_alloc replaces the global allocation functions with counting ones, so a benchmark
// can show that a steady frame allocates nothing.

#include <cstdint>

namespace bench {
uint64_t Allocations();
}
