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

namespace {

// A key comes from the save file, which anyone can edit: printed as is it could carry terminal
// escapes or run for megabytes. Printable ASCII passes, anything else is shown as \xNN, and a long
// key is cut short.
std::string PrintableKey(std::string_view key) {
    constexpr size_t kLongest = 80;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < key.size() && i < kLongest; ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    if (key.size() > kLongest) out += "...";
    return out;
}

} // namespace

void KeyValueStore::ReportUnreadable(std::string_view key, std::string_view problem) const {
    ReportDamaged(key, problem, "using the default");
}

void KeyValueStore::ReportDamaged(std::string_view key, std::string_view problem, std::string_view kept) const {
    if (_reported.find(key) != _reported.end()) return;
    _reported.emplace(key);
    std::cerr << "store: value under \"" << PrintableKey(key) << "\" " << problem << "; " << kept << "\n";
}

KeyValueStore* KeyValueStore::Current() { return WorldContext::Current().Installed<KeyValueStore>(); }

void KeyValueStore::SetCurrent(KeyValueStore* store) { WorldContext::Current().Install(store); }

} // namespace engine
