/*
 * Writes messages to stderr while a process-wide flag, initially on, allows it; the explicit
 * length serves views without a terminator.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace engine::Debug {
namespace {
bool g_enabled = true;
}

void SetLogEnabled(bool enabled) { g_enabled = enabled; }
bool LogEnabled() { return g_enabled; }

void Log(std::string_view message) {
    if (g_enabled) std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace engine::Debug
