/*
 * Gives stack tests a presenter paired with the layout class they choose, plus loose items to put
 * into it. Both are created in one world, which owns the objects, so the returned pointers are
 * valid while those objects live.
 */
#pragma once
// Small stacks built in code: a presenter with a chosen layout and a few loose items.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/TestWorld.h"
#include "stacks/StackPresenter.h"
#include "stacks/StackView.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"

namespace stacktest {

// The tolerance applies to each axis on its own, so a failure names the axis that is off.
inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class StackFixture : public ::testing::Test {
protected:
    // A stack of `capacity` on a new object, laid out by `Layout`, accepting `groups`.
    template <class Layout> std::pair<StackPresenter*, Layout*> MakeStack(int capacity,
                                                                         std::vector<StackableTypes*> groups,
                                                                         float flight = 0.25f) {
        engine::SceneObject* o = world.Make("Stack");
        // The presenter must have its view, capacity and groups before it wakes.
        o->HoldActivation();
        auto* view = o->AddComponent<Layout>();
        view->SetAnimationDuration(flight);
        auto* presenter = o->AddComponent<StackPresenter>();
        presenter->Configure(view, capacity, std::move(groups));
        o->ReleaseActivation();
        return {presenter, view};
    }
    // Items start away from the stack, which is given no position, so a move onto it shows.
    template <class T> T* Item(glm::vec3 at = glm::vec3(5.f, 0.f, 5.f), const std::string& name = "Item") {
        engine::SceneObject* o = world.Make(name);
        o->transform().SetPosition(at);
        return o->AddComponent<T>();
    }

    engine::testing::TestWorld world;
    // Flower, Tombstone and Urn are not in this list; a test with those kinds needs its own group.
    StackableTypes any{{StackableType::Wood, StackableType::Stone, StackableType::Coffin, StackableType::DeadBody,
                        StackableType::Dollar, StackableType::Bouquet, StackableType::FlowerCoffin}};
};

} // namespace stacktest
