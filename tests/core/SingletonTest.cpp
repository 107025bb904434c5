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

TEST(Singleton, ReturnsNothingAndCreatesNothingWhileQuitting) {
    engine::testing::TestWorld world;
    Singleton<>::SetQuitting(true);
    EXPECT_EQ(Service::Instance(), nullptr);
    Singleton<>::SetQuitting(false);
    EXPECT_TRUE(world.scene().FindAllOfType<Service>().empty());
}

} // namespace
