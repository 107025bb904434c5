#include "platform/store/KeyValueStore.h"

#include <iostream>

namespace engine {

namespace {
KeyValueStore* g_current = nullptr;
} // namespace

KeyValueStore::~KeyValueStore() {
    // A store that goes away while installed must not leave game code holding a dangling pointer.
    if (g_current == this) g_current = nullptr;
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t fallback) const {
    const StoredValue* value = Find(key);
    if (!value) return fallback;
    if (const auto* i = std::get_if<int32_t>(value)) return *i;
    ReportUnreadable(key, "is not an integer");
    return fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const StoredValue* value = Find(key);
    if (!value) return fallback;
    if (const auto* f = std::get_if<float>(value)) return *f;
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
    if (_reported.find(key) != _reported.end()) return;
    _reported.emplace(key);
    std::cerr << "store: value under \"" << key << "\" " << problem << "; using the default\n";
}

KeyValueStore* KeyValueStore::Current() {
    return g_current;
}

void KeyValueStore::SetCurrent(KeyValueStore* store) {
    g_current = store;
}

} // namespace engine
