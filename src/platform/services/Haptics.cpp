#include "platform/services/Haptics.h"

namespace engine {

namespace {
Haptics* g_current = nullptr;
} // namespace

Haptics::~Haptics() {
    if (g_current == this) g_current = nullptr;
}

Haptics& Haptics::Current() {
    static NullHaptics fallback;
    return g_current ? *g_current : fallback;
}

void Haptics::SetCurrent(Haptics* haptics) { g_current = haptics; }

} // namespace engine
