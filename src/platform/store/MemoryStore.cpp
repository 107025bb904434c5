/*
 * Serves every call straight from one hash map, looking keys up by string_view, so a key string is
 * built only when Put adds a new key.
 */
#include "platform/store/MemoryStore.h"

namespace engine {

const StoredValue* MemoryStore::Find(std::string_view key) const {
    auto it = _values.find(key);
    // The pointer survives a rehash but not the key's erasure.
    return it == _values.end() ? nullptr : &it->second;
}

void MemoryStore::Put(std::string_view key, StoredValue value) {
    auto it = _values.find(key);
    if (it == _values.end())
        _values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

void MemoryStore::Erase(std::string_view key) {
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
}

void MemoryStore::EraseAll() {
    _values.clear();
}

} // namespace engine
