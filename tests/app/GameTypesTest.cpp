// Level data may name a type of any game library: each library's registration reaches the game.
// A library left out of the build is a link error, never a type that quietly goes missing.
#include <gtest/gtest.h>

#include "app/types/GameTypes.h"
#include "platform/data/ComponentRegistry.h"

TEST(GameTypes, EveryGameLibraryRegistersItsTypes) {
    engine::ComponentRegistry components;
    engine::AssetRegistry assets;
    app::RegisterGameTypes(components, assets);
    // One type per game library, as the level data names it.
    for (const char* name : {"GUIDObject", "StackPresenter", "PlayerMovement", "LevelLoader", "MoneyHolder",
                             "BuyZonePresenter", "Conveyor", "StackCountView", "Customer", "Grave", "CharacterReferences"})
        EXPECT_NE(components.Find(name), nullptr) << name;
}
