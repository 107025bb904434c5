#pragma once
// Misuse checks for debug builds. A failed check stops the program at once with the condition, the
// place and a message that says how to fix the call - the way Dear ImGui's asserts read:
//
//   BRIND_ASSERT(!key.empty(), "a store key is never empty: give the record its GUID (level data) first");
//
// Checks are for mistakes in code (an API called the wrong way), never for bad data or a damaged
// save, which are reported and survived. Release builds compile them out entirely; define
// BRIND_ENABLE_ASSERTS to keep them in an optimised build.

#if !defined(NDEBUG) && !defined(BRIND_ENABLE_ASSERTS)
#define BRIND_ENABLE_ASSERTS 1
#endif

namespace engine::detail {
// Writes "file:line: check 'condition' failed: message" to stderr and aborts.
[[noreturn]] void AssertFailed(const char* condition, const char* file, int line, const char* message);
} // namespace engine::detail

#if defined(BRIND_ENABLE_ASSERTS)
#define BRIND_ASSERT(condition, message)                                                                   \
    do {                                                                                                   \
        if (!(condition)) ::engine::detail::AssertFailed(#condition, __FILE__, __LINE__, message);         \
    } while (false)
#else
// Not evaluated, but still compiled, so a check cannot rot in release builds.
#define BRIND_ASSERT(condition, message)                                                                   \
    do {                                                                                                   \
        if (false && !(condition)) ::engine::detail::AssertFailed(#condition, __FILE__, __LINE__, message); \
    } while (false)
#endif
