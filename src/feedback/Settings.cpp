/*
 * Reads and writes one integer per switch in the current key-value store, looked up again on each
 * call.
 */
#include "feedback/Settings.h"

#include "platform/store/KeyValueStore.h"

namespace Kestrum::Settings {

bool Setting::IsEnable() const {
    const engine::KeyValueStore* store = engine::KeyValueStore::Current();
    // Any nonzero number reads as on, not just 1.
    return !store || store->GetInt(_saveKey, 1) != 0;
}

void Setting::Enable() {
    if (engine::KeyValueStore* store = engine::KeyValueStore::Current()) store->SetInt(_saveKey, 1);
}

void Setting::Disable() {
    if (engine::KeyValueStore* store = engine::KeyValueStore::Current()) store->SetInt(_saveKey, 0);
}

} // namespace Kestrum::Settings
