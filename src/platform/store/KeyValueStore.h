#pragma once
// The persistent key-value store game code saves its progress in.
//
// Every value carries its type (int, float or string). A read that finds a value of another type
// than asked for behaves as if the key were missing: it returns the fallback and reports the key once
// on stderr. A save file outlives many versions of the game and can be damaged by hand or by disk
// trouble; a bad value must cost the player that one value, never the session.
//
// Not thread-safe: the store belongs to the frame loop's thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <variant>

#include "platform/base/Assert.h"

namespace engine {

using StoredValue = std::variant<int32_t, float, std::string>;

// Lets the store's maps be searched with a string_view without building a std::string per lookup.
struct StoreKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

class KeyValueStore {
public:
    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    virtual ~KeyValueStore();

    // True only for a key holding a readable value.
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    // No key at all, readable or not: a save file never played on (or just cleared).
    bool Empty() const { return IsEmpty(); }

    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    void SetInt(std::string_view key, int32_t value) {
        CheckUse(key);
        Put(key, StoredValue(value));
    }

    // An int value reads as a float; only a string value counts as the wrong type.
    float GetFloat(std::string_view key, float fallback = 0.f) const;
    void SetFloat(std::string_view key, float value) {
        CheckUse(key);
        Put(key, StoredValue(value));
    }

    std::string GetString(std::string_view key, std::string fallback = {}) const;
    void SetString(std::string_view key, std::string_view value) {
        CheckUse(key);
        Put(key, StoredValue(std::string(value)));
    }

    void DeleteKey(std::string_view key) {
        CheckUse(key);
        Erase(key);
    }
    void DeleteAll() {
        CheckUse({});
        EraseAll();
    }

    // Commits the writes made since the last call. The frame loop calls it at the end of every frame
    // and at quit.
    virtual void Flush() = 0;

    // Writes one line about an unreadable value to stderr, the first time only for each key, so a
    // damaged value read every frame does not flood the log. Record helpers built on the store
    // (JsonRecord.h) report through here so that a key is reported once whatever went wrong with it.
    void ReportUnreadable(std::string_view key, std::string_view problem) const;
    // The same once-per-key line for a value that was read but could not be kept as stored (out of
    // the range the game can reach, unlike the level, repeated): `problem` says what was wrong in
    // plain words, `kept` what the game goes on with. Neither may quote the stored text itself.
    void ReportDamaged(std::string_view key, std::string_view problem, std::string_view kept) const;

    // The store game code reaches for: the current world's, null until the app (or a test world)
    // installs one. A world never writes to another world's store.
    static KeyValueStore* Current();
    static void SetCurrent(KeyValueStore* store);

protected:
    // The value under `key`, or null when there is none. The pointer is valid until the next write.
    virtual const StoredValue* Find(std::string_view key) const = 0;
    virtual void Put(std::string_view key, StoredValue value) = 0;
    virtual void Erase(std::string_view key) = 0;
    virtual void EraseAll() = 0;
    virtual bool IsEmpty() const = 0;

    // Debug builds: a write from another thread than the one that made the store stops with a message.
    void CheckUse(std::string_view /*key*/) const {
        BRIND_ASSERT(std::this_thread::get_id() == _thread,
                     "the store belongs to the thread that made it (the frame loop's): hand values to that "
                     "thread and write them there");
    }

private:
    std::thread::id _thread = std::this_thread::get_id();
    mutable std::unordered_set<std::string, StoreKeyHash, std::equal_to<>> _reported;
};

} // namespace engine
