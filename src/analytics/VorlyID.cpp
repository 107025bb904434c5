/*
 * Gives back the stored user id or, failing that, builds one from the device and stores it.
 */
#include "analytics/VorlyID.h"

#include "platform/services/DeviceInfo.h"
#include "platform/store/KeyValueStore.h"

std::string VorlyID::Value() {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (store) {
        std::string stored = store->GetString(VorlyIDKey);
        // An empty text counts as no id, so a new one is made.
        if (!stored.empty()) return stored;
    }
    engine::DeviceInfo device;
    std::string id = "Vorly_" + device.UniqueId();
    if (store) store->SetString(VorlyIDKey, id);
    return id;
}
