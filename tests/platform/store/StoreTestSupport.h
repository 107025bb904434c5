/*
 * Lets the store tests write one table of awkward values, read it back, and inspect the file
 * underneath. EdgeValues builds the table, Write picks the setter from the type each value holds,
 * and ReadsBack picks the matching getter and compares. RawDb opens its own connection to the
 * file, so it sees what is committed and not what a store still has queued. Occurrences counts
 * reports in captured log text. The free functions are inline because several test programs or
 * sources may include them.
 */
#pragma once
// Shared by the store tests: a scratch folder, a raw SQLite handle for looking under the store, and
// the value table every store must round-trip.

#include <sqlite3.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"

namespace store_test {

// Owns a fresh folder for as long as it lives, so anything that keeps files open inside it should
// be gone first.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brind-store-XXXXXX").string();
        // mkdtemp creates the folder and replaces the X's in place, so it needs a writable buffer,
        // and the path is only known afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::filesystem::remove_all(_path, ignored);
    }
    std::string operator/(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

// Straight to the file, bypassing the store, to plant damage or check what really got written.
class RawDb {
public:
    explicit RawDb(const std::string& path) {
        if (sqlite3_open(path.c_str(), &_db) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(_db));
    }
    ~RawDb() { sqlite3_close(_db); }
    void Exec(const std::string& sql) {
        if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(_db));
    }
    // Returns the first column as text, so a count comes back as "5". The callback runs once per
    // row and overwrites the result, so queries should give one row. No row, or NULL, leaves "".
    std::string Scalar(const std::string& sql) {
        std::string result;
        auto first = [](void* out, int, char** values, char**) {
            if (values[0]) *static_cast<std::string*>(out) = values[0];
            return 0;
        };
        if (sqlite3_exec(_db, sql.c_str(), first, &result, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(_db));
        return result;
    }

private:
    sqlite3* _db = nullptr;
};

struct NamedValue {
    std::string key;
    engine::StoredValue value;
};

inline std::vector<NamedValue> EdgeValues() {
    using namespace std::string_literals;
    // The s suffix keeps the full length of "before\0after", 12 characters; a plain C string would
    // end at the zero byte.
    return {
        {"int.zero", int32_t{0}},
        {"int.min", std::numeric_limits<int32_t>::min()},
        {"int.max", std::numeric_limits<int32_t>::max()},
        {"float.half", 0.5f},
        {"float.negzero", -0.0f},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.denorm", std::numeric_limits<float>::denorm_min()},
        {"float.inf", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"string.empty", ""s},
        {"string.utf8", "Brindleyard \xC3\xB1 \xE2\x98\x83"s},
        {"string.nul", "before\0after"s},
        {"string.long", std::string(100000, 'x')},
    };
}

// Reads `key` back with the getter matching the type of `expected`.
inline bool ReadsBack(const engine::KeyValueStore& store, const NamedValue& expected) {
    // The fallback is the value with all bits flipped, such as -1 for 0, so a missing key can
    // never look like a match.
    if (const auto* i = std::get_if<int32_t>(&expected.value)) return store.GetInt(expected.key, ~*i) == *i;
    if (const auto* f = std::get_if<float>(&expected.value)) {
        const float got = store.GetFloat(expected.key, 12345.f);
        // NaN is not equal even to itself, so any NaN is accepted here.
        if (std::isnan(*f)) return std::isnan(got);
        // Bit for bit, so that -0 does not pass as +0.
        return std::memcmp(&got, f, sizeof got) == 0;
    }
    return store.GetString(expected.key, "fallback") == std::get<std::string>(expected.value);
}

inline void Write(engine::KeyValueStore& store, const NamedValue& v) {
    if (const auto* i = std::get_if<int32_t>(&v.value))
        store.SetInt(v.key, *i);
    else if (const auto* f = std::get_if<float>(&v.value))
        store.SetFloat(v.key, *f);
    else
        store.SetString(v.key, std::get<std::string>(v.value));
}

// Goes on after the end of each match, so matches do not overlap: "aa" is found twice in "aaaa".
// The needle must not be empty, or the search would never move forward.
inline size_t Occurrences(const std::string& text, const std::string& needle) {
    size_t count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

} // namespace store_test
