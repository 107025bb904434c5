#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

// Counted where every allocation of the process passes: malloc and its siblings, which these
// definitions interpose for the whole process (the executable's symbols come first, shared
// libraries included). operator new, aligned new, Bullet's btAlignedAlloc, Recast's and Mesa's
// allocations all end here; counting operator new alone missed all but the first.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<uint64_t> g_allocations{0};
// Initial-exec: a thread's first allocation must not itself allocate its counter.
[[gnu::tls_model("initial-exec")]] thread_local uint64_t t_allocations = 0;

inline void Count() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++t_allocations;
}
} // namespace

// Never inlined, also under link-time optimisation: the profiling recipe in docs/performance.md
// dumps the profile at its calls, which frame the measured frames.
[[gnu::noinline]] uint64_t bench::Allocations() { return g_allocations.load(std::memory_order_relaxed); }
[[gnu::noinline]] uint64_t bench::ThisThreadAllocations() { return t_allocations; }

extern "C" {
void* malloc(size_t size) {
    Count();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    // Growing or moving a block is an allocation; shrinking one in place is too, to the allocator.
    if (size) Count();
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    Count();
    void* p = __libc_memalign(alignment, size);
    if (!p && size) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}
