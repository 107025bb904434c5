/*
 * Typed reads over the storage a subclass provides through Find. A missing key quietly gives the
 * fallback, while a value of the wrong type also goes through ReportUnreadable.
 */
#include "platform/store/KeyValueStore.h"

#include <iostream>

#include "platform/base/WorldContext.h"

namespace engine {

KeyValueStore::~KeyValueStore() {
    // A store that goes away while installed must not leave game code holding a dangling pointer.
    WorldContext::Uninstall(this);
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t fallback) const {
    const StoredValue* value = Find(key);
    if (!value) return fallback;
    if (const auto* i = std::get_if<int32_t>(value)) return *i;
    // A stored float ends up here too, even 2.0, since no conversion is tried.
    ReportUnreadable(key, "is not an integer");
    return fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const StoredValue* value = Find(key);
    if (!value) return fallback;
    if (const auto* f = std::get_if<float>(value)) return *f;
    // Integers beyond 2^24 may be rounded: 16777217 reads as 16777216.
    if (const auto* i = std::get_if<int32_t>(value)) return static_cast<float>(*i);
    ReportUnreadable(key, "is not a number");
    return fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string fallback) const {
    const StoredValue* value = Find(key);
    if (!value) return fallback;
    if (const auto* s = std::get_if<std::string>(value)) return *s;
    ReportUnreadable(key, "is not a string");
    return fallback;
}

void KeyValueStore::ReportUnreadable(std::string_view key, std::string_view problem) const {
    // Keys are never removed from this set, so a key stays quiet for the store's lifetime, even if
    // a later problem differs.
    if (_reported.find(key) != _reported.end()) return;
    _reported.emplace(key);
    std::cerr << "store: value under \"" << key << "\" " << problem << "; using the default\n";
}

KeyValueStore* KeyValueStore::Current() { return WorldContext::Current().Installed<KeyValueStore>(); }

void KeyValueStore::SetCurrent(KeyValueStore* store) { WorldContext::Current().Install(store); }

} // namespace engine
