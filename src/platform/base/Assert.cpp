/*
 * Prints the failed check to stderr and flushes it before aborting, because abort need not flush
 * open streams.
 */
#include "platform/base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

void AssertFailed(const char* condition, const char* file, int line, const char* message) {
    std::fprintf(stderr, "%s:%d: check '%s' failed: %s\n", file, line, condition, message);
    std::fflush(stderr);
    std::abort();
}

} // namespace engine::detail
