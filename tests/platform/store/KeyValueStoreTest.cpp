// Behaviour every store shares, run against the in-memory store and an in-memory SQLite store alike.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "StoreTestSupport.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

namespace {

using engine::KeyValueStore;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Declared without a body on purpose: a store type added to the list below needs its own
// specialization, or the tests do not link.
template <class Store> std::unique_ptr<KeyValueStore> MakeStore();
template <> std::unique_ptr<KeyValueStore> MakeStore<engine::MemoryStore>() {
    return std::make_unique<engine::MemoryStore>();
}
// SQLite keeps a ":memory:" database private to its connection and drops it on close, so nothing
// is left on disk.
template <> std::unique_ptr<KeyValueStore> MakeStore<engine::SqliteStore>() {
    return std::make_unique<engine::SqliteStore>(":memory:");
}

// GoogleTest builds a new fixture for each test, so each one starts with an empty store.
template <class Store> class EveryStore : public testing::Test {
protected:
    std::unique_ptr<KeyValueStore> store = MakeStore<Store>();
};
using Stores = testing::Types<engine::MemoryStore, engine::SqliteStore>;
TYPED_TEST_SUITE(EveryStore, Stores);

// The body is compiled inside a class template, so the inherited member is reachable only through
// this->.
TYPED_TEST(EveryStore, ValuesOfEveryTypeReadBack) {
    for (const auto& v : store_test::EdgeValues())
        store_test::Write(*this->store, v);
    // Reading after the flush shows that committing does not disturb the values the store hands
    // out.
    this->store->Flush();
    for (const auto& v : store_test::EdgeValues()) {
        EXPECT_TRUE(this->store->HasKey(v.key)) << v.key;
        EXPECT_TRUE(store_test::ReadsBack(*this->store, v)) << v.key;
    }
}

TYPED_TEST(EveryStore, MissingKeysGiveTheFallbackSilently) {
    CaptureStderr();
    EXPECT_FALSE(this->store->HasKey("absent"));
    EXPECT_EQ(this->store->GetInt("absent", 7), 7);
    EXPECT_EQ(this->store->GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(this->store->GetString("absent", "none"), "none");
    EXPECT_EQ(this->store->GetInt("absent"), 0);
    EXPECT_EQ(GetCapturedStderr(), "");
}

TYPED_TEST(EveryStore, AWriteReplacesTheValueAndItsType) {
    KeyValueStore& s = *this->store;
    s.SetInt("k", 1);
    // A key holds one value: the string takes the int's place and does not sit beside it.
    s.SetString("k", "text");
    EXPECT_EQ(s.GetString("k"), "text");
    s.SetFloat("k", 1.5f);
    EXPECT_EQ(s.GetFloat("k"), 1.5f);
}

TYPED_TEST(EveryStore, WrongTypeReadsAsMissingAndIsReportedOncePerKey) {
    KeyValueStore& s = *this->store;
    s.SetString("word", "seven");
    s.SetInt("count", 3);
    s.SetFloat("ratio", 0.25f);

    enum class As { Int, Float, String };
    // The fallbacks differ from the stored values, so getting one back proves the stored value was
    // not used.
    auto readsFallback = [&s](const char* key, As as) {
        switch (as) {
        case As::Int:
            return s.GetInt(key, -1) == -1;
        case As::Float:
            return s.GetFloat(key, -1.f) == -1.f;
        case As::String:
            return s.GetString(key, "d") == "d";
        }
        // Each enumerator returns above; this covers the path the compiler still sees after the
        // switch.
        return false;
    };
    // "count" as a float is left out because that is a legal read, with its own test below.
    const std::pair<const char*, As> cases[] = {
        {"word", As::Int},  {"word", As::Float},   {"count", As::String},
        {"ratio", As::Int}, {"ratio", As::String},
    };
    CaptureStderr();
    // Every case twice: a value read each frame must still be reported only once.
    for (const auto& [key, as] : cases) {
        EXPECT_TRUE(readsFallback(key, as)) << key;
        EXPECT_TRUE(readsFallback(key, as)) << key;
    }
    const std::string log = GetCapturedStderr();
    // "word" is misread four times, twice as an int and twice as a float, and still gets one line:
    // the report goes by key, not by key and type.
    for (const char* key : {"word", "count", "ratio"})
        EXPECT_EQ(store_test::Occurrences(log, std::string("\"") + key + "\""), 1u) << log;
    // The value itself is untouched by a bad read.
    EXPECT_EQ(s.GetString("word"), "seven");
}

TYPED_TEST(EveryStore, AnIntReadsAsAFloatWithoutComplaint) {
    this->store->SetInt("count", 42);
    CaptureStderr();
    EXPECT_EQ(this->store->GetFloat("count"), 42.f);
    // An int widened to a float is no type mismatch, so nothing may be logged.
    EXPECT_EQ(GetCapturedStderr(), "");
}

TYPED_TEST(EveryStore, DeletingRemovesKeys) {
    KeyValueStore& s = *this->store;
    s.SetInt("a", 1);
    s.SetString("b", "two");
    s.Flush();
    s.DeleteKey("a");
    // Deleting a key that does not exist must be harmless.
    s.DeleteKey("never-there");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("a", 9), 9);
    EXPECT_TRUE(s.HasKey("b"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("b"));
    // The store stays usable after DeleteAll, and a deleted key can be written again.
    s.SetInt("a", 5);
    EXPECT_EQ(s.GetInt("a"), 5);
}

// Needs to start with no store installed, so no other test in this program may leave one behind.
// The inner block ends the store's life while it is current; if the pointer were not cleared, it
// would dangle.
TEST(CurrentStore, IsWhatWasInstalledAndForgetsADestroyedStore) {
    EXPECT_EQ(KeyValueStore::Current(), nullptr);
    {
        engine::MemoryStore store;
        KeyValueStore::SetCurrent(&store);
        EXPECT_EQ(KeyValueStore::Current(), &store);
    }
    EXPECT_EQ(KeyValueStore::Current(), nullptr);
}

} // namespace
