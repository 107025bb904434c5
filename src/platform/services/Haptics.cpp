/*
 * Looks up the haptics service through the world context, with one shared do-nothing instance as
 * fallback, and uninstalls a service on destruction.
 */
#include "platform/services/Haptics.h"

#include "platform/base/WorldContext.h"

namespace engine {

Haptics::~Haptics() { WorldContext::Uninstall(this); }

Haptics& Haptics::Current() {
    static NullHaptics fallback;
    Haptics* installed = WorldContext::Current().InstalledOrOuter<Haptics>();
    return installed ? *installed : fallback;
}

void Haptics::SetCurrent(Haptics* haptics) { WorldContext::Current().Install(haptics); }

} // namespace engine
