/*
 * Checks what survives a restart and what a list of unlocked objects remembers. Each persistence
 * test writes through one object, or straight into the test world's store, and then loads a second
 * object with the same key, which plays the part of the restarted game. The key has to be set
 * before OnEnable(), because that call does the loading. Damaged records are checked in the
 * object, in the store and on stderr. The last test leaves the store aside and follows unlock
 * events from a source into a list.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "core/Progress.h"
#include "core/ReferenceObjectList.h"
#include "core/SavedObject.h"
#include "platform/testing/TestWorld.h"

namespace {

// Passes itself to its base as the template argument, so the base can hand OnLoad() a loaded
// record of this very type.
class Balance : public Kestrum::Model::SavedObject<Balance> {
public:
    Balance() : SavedObject("MoneyBalance") {}
    int32_t _value = 0;
    int loads = 0;
    // The member's name becomes the JSON key, so renaming _value would orphan records already
    // stored. The loads counter is not listed and so is never saved.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Balance, _value)

protected:
    // The loaded record arrives as a separate object, so the fields to keep are copied over here.
    void OnLoad(const Balance& loaded) override {
        _value = loaded._value;
        ++loads;
    }
};

TEST(SavedObject, SavesTheFieldsByNameAndLoadsThemBack) {
    engine::testing::TestWorld world;
    Balance saved;
    saved._value = 42;
    saved.Save();
    EXPECT_EQ(world.store().GetString("MoneyBalance"), R"({"_value":42})");
    Balance loaded;
    loaded.Load();
    EXPECT_EQ(loaded._value, 42);
    EXPECT_EQ(loaded.loads, 1);
}

TEST(SavedObject, MissingOrDamagedRecordKeepsDefaultsWithoutOnLoad) {
    engine::testing::TestWorld world;
    Balance fresh;
    fresh.Load();
    EXPECT_EQ(fresh.loads, 0);

    world.store().SetString("MoneyBalance", "{not json");
    ::testing::internal::CaptureStderr();
    Balance damaged;
    // 7 differs from the default 0, so a failed load that reset the field would show.
    damaged._value = 7;
    damaged.Load();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(damaged.loads, 0);
    EXPECT_EQ(damaged._value, 7);
    EXPECT_NE(err.find("MoneyBalance"), std::string::npos);
}

// The 2 is saved; the two later Adds bring the count to 8 in memory only, so the second counter,
// loading the same key, reads 2.
TEST(IntProgress, AddDoesNotSaveSoARestartReadsTheOldValue) {
    engine::testing::TestWorld world;
    IntProgress counter;
    counter.SetSaveKey("Buried");
    int updates = 0;
    // Subscribed before the load, so an update raised by OnEnable() or Save() would be counted
    // too; the 3 expected below are the three Adds.
    counter.Updated.Subscribe([&] { ++updates; });
    counter.OnEnable();
    counter.Add(2);
    counter.Save();
    counter.Add(3);
    counter.Add(3);
    EXPECT_EQ(counter.CurrentProgress(), 8);
    EXPECT_EQ(updates, 3);

    IntProgress afterRestart;
    afterRestart.SetSaveKey("Buried");
    afterRestart.OnEnable();
    EXPECT_EQ(afterRestart.CurrentProgress(), 2);
}

TEST(ListProgress, KeepsOrderRefusesDuplicatesAndRoundTrips) {
    engine::testing::TestWorld world;
    ListProgress list;
    list.SetSaveKey("Conveyors");
    list.OnEnable();
    list.Add("b-guid");
    list.Save();
    list.Add("a-guid");
    list.Save();
    // The inner catch checks the message and then rethrows, because EXPECT_THROW has to see the
    // exception leave the block.
    EXPECT_THROW(
        {
            try {
                list.Add("a-guid");
            } catch (const engine::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), "GUID a-guid already exist in progress");
                throw;
            }
        },
        engine::InvalidOperationException);
    // The refused Add leaves the list as it was.
    EXPECT_EQ(list.CurrentProgress(), 2);
    EXPECT_EQ(world.store().GetString("Conveyors"), R"({"_guidList":["b-guid","a-guid"]})");

    ListProgress reloaded;
    reloaded.SetSaveKey("Conveyors");
    reloaded.OnEnable();
    // "b-guid" comes first because it was added first; sorting the list would break this.
    EXPECT_EQ(reloaded.Data(), (std::vector<std::string>{"b-guid", "a-guid"}));
    EXPECT_TRUE(reloaded.Contains("a-guid"));
    EXPECT_FALSE(reloaded.Contains("A-GUID"));
}

// Damaged stored progress: each case the key, what the store held, what the counter keeps and
// writes back, and what stderr says (nothing for a value that is fine).
TEST(Progress, DamagedStoredValuesAreKeptSaneRewrittenAndSaidOnce) {
    // Builds one id repeated 5000 times, so 4999 are dropped and 1 is kept. The comma goes before
    // each entry but the first, which keeps the JSON valid.
    std::string fiveThousand = R"({"_guidList":[)";
    for (int i = 0; i < 5000; ++i) fiveThousand += std::string(i ? "," : "") + R"("Desk1")";
    fiveThousand += "]}";
    // Whether storedInt is set picks the kind of counter: with a number the case runs an
    // IntProgress, without one a ListProgress on storedList.
    struct Case {
        const char* key;
        std::optional<int32_t> storedInt;
        std::string storedList;
        int32_t kept;
        std::string rewritten; // the list's text afterwards (lists only)
        std::string said;      // empty: nothing on stderr
    };
    // In "Graves" one id is empty and the second G2 is a repeat, so 2 are dropped; G2 and G1 stay
    // in the order they first appeared.
    const Case cases[] = {
        {"UrnProgress", -3, "", 0, "", "\"UrnProgress\" is below 0; counting from 0"},
        {"Buried", std::numeric_limits<int32_t>::min(), "", 0, "", "\"Buried\" is below 0; counting from 0"},
        {"TotalMoney", 12, "", 12, "", ""},
        {"Desks", std::nullopt, fiveThousand, 1, R"({"_guidList":["Desk1"]})",
         "\"Desks\" lists 4999 ids twice or empty; keeping the 1 distinct ones"},
        {"Graves", std::nullopt, R"({"_guidList":["G2","","G1","G2"]})", 2, R"({"_guidList":["G2","G1"]})",
         "\"Graves\" lists 2 ids twice or empty; keeping the 2 distinct ones"},
        {"Conveyors", std::nullopt, R"({"_guidList":["C1","C2"]})", 2, R"({"_guidList":["C1","C2"]})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::testing::TestWorld world;
        std::unique_ptr<Progress> counter;
        if (c.storedInt) {
            world.store().SetInt(c.key, *c.storedInt);
            counter = std::make_unique<IntProgress>();
        } else {
            world.store().SetString(c.key, c.storedList);
            counter = std::make_unique<ListProgress>();
        }
        counter->SetSaveKey(c.key);
        ::testing::internal::CaptureStderr();
        counter->OnEnable();
        // The first load has already written the repaired value back, so this one finds nothing to
        // complain about.
        counter->OnEnable(); // a second load says nothing more
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(counter->CurrentProgress(), c.kept);
        if (c.storedInt)
            EXPECT_EQ(world.store().GetInt(c.key), c.kept);
        else
            EXPECT_EQ(world.store().GetString(c.key), c.rewritten);
        if (c.said.empty()) {
            EXPECT_EQ(err, "");
        } else {
            EXPECT_NE(err.find(c.said), std::string::npos) << err;
            // The first line break being the last character means exactly one line was written.
            EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        }
    }
}

class Station : public engine::Component {};

class Source : public engine::Component, public UnlockedEventSource {};

class StationList : public ReferenceObjectList<Station> {
public:
    std::vector<std::string> after;

protected:
    void AfterUnlocked(Station*, bool onLoad, const std::string& guid) override {
        after.push_back(guid + (onLoad ? ":load" : ":new"));
    }
};

TEST(ReferenceObjectList, CollectsUnlocksInOrderKeepingDuplicatesWhileEnabled) {
    engine::testing::TestWorld world;
    auto* source = world.Make("Source")->AddComponent<Source>();
    auto* listObject = world.Make("List");
    // The object stays inactive until the source is set, so the list is not enabled without a
    // source to listen to.
    listObject->SetActive(false);
    auto* list = listObject->AddComponent<StationList>();
    list->SetUnlockReference(source);
    listObject->SetActive(true);
    auto* a = world.Make("A")->AddComponent<Station>();
    auto* b = world.Make("B")->AddComponent<Station>();
    std::vector<Station*> raised;
    list->Unlocked.Subscribe([&](Station* s, bool, const std::string&) { raised.push_back(s); });

    source->Unlocked.Raise(a, true, "g1");
    source->Unlocked.Raise(b, false, "g2");
    source->Unlocked.Raise(a, false, "g1");
    // The second unlock of a is kept as an entry of its own; the list does not filter repeats.
    EXPECT_EQ(list->Data(), (std::vector<Station*>{a, b, a}));
    EXPECT_EQ(raised, list->Data());
    EXPECT_EQ(list->after, (std::vector<std::string>{"g1:load", "g2:new", "g1:new"}));

    list->SetEnabled(false);
    // A disabled list no longer hears its source, so the count stays at 3.
    source->Unlocked.Raise(b, false, "g2");
    EXPECT_EQ(list->Count(), 3);
}

} // namespace
