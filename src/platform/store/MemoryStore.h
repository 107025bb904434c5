#pragma once
// A store that lives and dies with the process: the test worlds' save file.

#include <unordered_map>

#include "platform/store/KeyValueStore.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
public:
    // Nothing to commit: every write is already where reads look.
    void Flush() override {}

protected:
    const StoredValue* Find(std::string_view key) const override;
    void Put(std::string_view key, StoredValue value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;
    bool IsEmpty() const override { return _values.empty(); }

private:
    std::unordered_map<std::string, StoredValue, StoreKeyHash, std::equal_to<>> _values;
};

} // namespace engine
