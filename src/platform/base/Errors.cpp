/*
 * Turns a caught exception into one line of text, prints it to stderr and, in strict mode, also
 * queues it. Queued lines share one string, separated by newlines, until TakePendingFailures hands
 * them over and leaves it empty.
 */
#include "platform/base/Errors.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine::errors {
namespace {
bool g_strict = false;
std::string g_pending;

std::string Describe(std::exception_ptr error) {
    try {
        // Rethrowing gives access to the object behind the pointer; typeid on the caught reference
        // then names the thrown type, not std::exception.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return TypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        return "unknown exception";
    }
}
} // namespace

void Report(std::string_view where, std::exception_ptr error) {
    std::string line = std::string(where) + " threw " + Describe(error);
    std::fprintf(stderr, "error: %s\n", line.c_str());
    if (g_strict) {
        if (!g_pending.empty()) g_pending += '\n';
        g_pending += line;
    }
}

void SetStrict(bool strict) { g_strict = strict; }
bool Strict() { return g_strict; }
bool HasPendingFailures() { return !g_pending.empty(); }

std::string TakePendingFailures() {
    std::string out;
    out.swap(g_pending);
    return out;
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter; on failure
    // the raw name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

} // namespace engine::errors
