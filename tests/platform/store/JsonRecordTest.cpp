// JSON records on top of the store: field names as written in code, and damaged records as missing.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StoreTestSupport.h"
#include "platform/store/JsonRecord.h"
#include "platform/store/MemoryStore.h"

namespace {

// The member names become the JSON keys, so renaming one makes records that are already stored
// unreadable.
struct SavedProgress {
    int _value = 0;
    std::vector<std::string> _guidList;
};
// The macro writes the conversions both ways. Reading demands each listed field, which is why a
// record without _guidList counts as damaged. It has to stand in the struct's own namespace to be
// found.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SavedProgress, _value, _guidList)

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(JsonRecord, RoundTripsUnderTheFieldNames) {
    engine::MemoryStore store;
    engine::WriteRecord(store, "progress", SavedProgress{12, {"a1", "b2"}});
    // nlohmann::json keeps object keys sorted, so _guidList comes first although it is declared
    // second.
    EXPECT_EQ(store.GetString("progress"), R"({"_guidList":["a1","b2"],"_value":12})");

    SavedProgress loaded;
    ASSERT_TRUE(engine::ReadRecord(store, "progress", loaded));
    EXPECT_EQ(loaded._value, 12);
    EXPECT_EQ(loaded._guidList, (std::vector<std::string>{"a1", "b2"}));

    engine::WriteJson(store, "raw", nlohmann::json{{"_value", 3}});
    EXPECT_EQ(engine::ReadJson(store, "raw"), (nlohmann::json{{"_value", 3}}));
}

TEST(JsonRecord, AMissingRecordIsSilent) {
    engine::MemoryStore store;
    // Filled beforehand, so a failed read that touches the output shows.
    SavedProgress out{5, {"keep"}};
    CaptureStderr();
    EXPECT_EQ(engine::ReadJson(store, "absent"), std::nullopt);
    EXPECT_FALSE(engine::ReadRecord(store, "absent", out));
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(out._value, 5);
}

TEST(JsonRecord, DamagedRecordsReadAsMissingAndAreReportedOnce) {
    engine::MemoryStore store;
    store.SetString("notJson", "{\"_value\": 3,");
    store.SetString("wrongType", R"({"_value":"three","_guidList":[]})");
    store.SetString("missingField", R"({"_value":3})");
    store.SetString("notAnObject", "[1,2,3]");
    // Stored as an int, so there is no text to parse at all.
    store.SetInt("notAString", 3);
    // Numbers a 32-bit field cannot hold: they must not wrap (4294967346 would read as 50) or
    // convert with undefined behaviour.
    store.SetString("wraps", R"({"_value":4294967346,"_guidList":[]})");
    store.SetString("belowRange", R"({"_value":-2147483649,"_guidList":[]})");
    store.SetString("huge", R"({"_value":1e20,"_guidList":[]})");
    // Converting 2.5 to int would quietly give 2.
    store.SetString("fraction", R"({"_value":2.5,"_guidList":[]})");
    // The bad number sits in a field the struct does not have, so the check must cover the whole
    // document, nested arrays included.
    store.SetString("nestedBadNumber", R"({"_value":1,"_guidList":[],"extra":[[1e10]]})");
    // The brackets balance, so this is valid JSON and only its depth is wrong. A parser or check
    // that recursed once per level could run out of stack.
    store.SetString("tooDeep", std::string(100000, '[') + std::string(100000, ']'));
    const char* keys[] = {"notJson",    "wrongType", "missingField", "notAnObject",     "notAString",
                          "wraps",      "belowRange", "huge",        "fraction",        "nestedBadNumber",
                          "tooDeep"};

    CaptureStderr();
    for (const char* key : keys) {
        // The second read must fail just like the first, but without another report.
        for (int read = 0; read < 2; ++read) {
            // A fresh output for each read. In "missingField" the _value of 3 is good, so filling
            // the caller's struct field by field would leave 3 here instead of 5.
            SavedProgress out{5, {"keep"}};
            EXPECT_FALSE(engine::ReadRecord(store, key, out)) << key;
            EXPECT_EQ(out._value, 5) << key;
            EXPECT_EQ(out._guidList, std::vector<std::string>{"keep"}) << key;
        }
    }
    const std::string log = GetCapturedStderr();
    // Searching for the key with its quotes keeps other text in the log from counting.
    for (const char* key : keys)
        EXPECT_EQ(store_test::Occurrences(log, std::string("\"") + key + "\""), 1u) << key << "\n" << log;
}

TEST(JsonRecord, WholeNumbersAtTheEdgesOfTheRangeRead) {
    engine::MemoryStore store;
    // Both int limits are still legal, and 50.0 is accepted because it has no fractional part,
    // unlike the 2.5 refused above.
    const std::pair<const char*, int> cases[] = {
        {R"({"_value":2147483647,"_guidList":[]})", 2147483647},
        {R"({"_value":-2147483648,"_guidList":[]})", -2147483648},
        {R"({"_value":50.0,"_guidList":[]})", 50},
    };
    for (const auto& [text, expected] : cases) {
        store.SetString("record", text);
        SavedProgress out;
        EXPECT_TRUE(engine::ReadRecord(store, "record", out)) << text;
        EXPECT_EQ(out._value, expected) << text;
    }
}

} // namespace
