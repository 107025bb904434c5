/*
 * Checks how Singleton<T>::Instance() finds, keeps or creates a component, and how duplicates,
 * scene changes and quitting change its answer. The tests build a TestWorld first, because lookups
 * and newly made objects belong to the innermost living world. Service keeps the default
 * persistence, while LevelService turns it off so that a scene load takes it away. Results of a
 * destruction are checked after world.Step(), which finishes the frame.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "platform/testing/TestWorld.h"

namespace {

class Service : public Singleton<Service> {
public:
    int awakened = 0;

protected:
    void OnAwake() override { ++awakened; }
};

TEST(Singleton, KeepsTheFirstFoundAndDestroysOnlyTheOtherComponents) {
    engine::testing::TestWorld world;
    auto* first = world.Make("First")->AddComponent<Service>();
    engine::SceneObject* secondObject = world.Make("Second");
    secondObject->AddComponent<Service>();
    // Already 1 before the first Instance() call: adding the component wakes it, the lookup does
    // not.
    EXPECT_EQ(first->awakened, 1);

    EXPECT_EQ(Service::Instance(), first);
    world.Step();
    EXPECT_NE(world.scene().Find("Second"), nullptr); // the object stays
    EXPECT_EQ(secondObject->GetComponent<Service>(), nullptr);

    // Later calls return the kept one without searching: a new candidate is not looked at.
    world.Make("Third")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), first);
}

TEST(Singleton, CreatesOneWhenNoneExistsAndItSurvivesSceneChanges) {
    engine::testing::TestWorld world;
    Service* made = Service::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object().name(), "New Game Object");
    EXPECT_TRUE(world.scene().IsPersistent(&made->object()));
    world.scene().DestroyNonPersistent();
    world.Step();
    EXPECT_EQ(Service::Instance(), made);
}

class LevelService : public Singleton<LevelService> {
public:
    // Set in the constructor, so the flag already holds when the component wakes.
    LevelService() { _persistent = false; } // belongs to one level
};

TEST(Singleton, ALookupRightAfterASceneLoadSkipsTheOldScenesDyingCopy) {
    engine::testing::TestWorld world;
    engine::SceneObject* oldLevel = world.Make("OldLevel");
    auto* old = world.Make("Services", oldLevel)->AddComponent<LevelService>();
    EXPECT_EQ(LevelService::Instance(), old);
    world.scene().DestroyNonPersistent(); // the load: the old level's roots go at the frame's end
    // No step has run since the load, so the old copy still exists beside this one. The lookup
    // must pass over it although it was the instance kept until now.
    auto* fresh = world.Make("NewLevel")->AddComponent<LevelService>();
    EXPECT_EQ(LevelService::Instance(), fresh);
    EXPECT_EQ(world.scene().FindAllOfType<LevelService>(), std::vector<LevelService*>{fresh});
    world.Step();
    EXPECT_EQ(LevelService::Instance(), fresh);
    EXPECT_NE(fresh->GetComponent<LevelService>(), nullptr); // not taken for a duplicate
}

TEST(Singleton, ReturnsNothingAndCreatesNothingWhileQuitting) {
    engine::testing::TestWorld world;
    Singleton<>::SetQuitting(true);
    EXPECT_EQ(Service::Instance(), nullptr);
    Singleton<>::SetQuitting(false);
    // The refused call must not leave a half-made object behind either.
    EXPECT_TRUE(world.scene().FindAllOfType<Service>().empty());
}

TEST(Singleton, EachWorldHasItsOwnInstanceAndQuitsAlone) {
    engine::testing::TestWorld outer;
    Service* outers = Service::Instance();
    {
        engine::testing::TestWorld inner;
        Service* inners = Service::Instance();
        ASSERT_NE(inners, nullptr);
        EXPECT_NE(inners, outers);
        EXPECT_EQ(&inners->scene(), &inner.scene());
        Singleton<>::SetQuitting(true); // the inner game is going
        EXPECT_EQ(Service::Instance(), nullptr);
    }
    // The quitting flag was set while the inner world was current and went with it; the outer one
    // still reads false.
    EXPECT_FALSE(Singleton<>::Quitting());
    EXPECT_EQ(Service::Instance(), outers);
}

} // namespace
