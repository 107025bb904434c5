// The game's own wiring of input to the interface: what a player's mouse does in the window.
#include <gtest/gtest.h>

#include <string>

#include "app/Game.h"
#include "platform/input/Input.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollView.h"

namespace ui = engine::ui;

namespace {

TEST(GameInput, TheWheelScrollsTheViewUnderThePointer) {
    engine::MemoryStore store;
    app::GameSettings settings;
    settings.dataRoot = std::string(BRIND_SOURCE_DIR) + "/data";
    app::Game game(settings, store);
    engine::Scene& scene = game.scene();

    // A 200-high list in the middle of the screen over 500 of content: 300 to scroll.
    auto* canvas = scene.CreateObject("Canvas")->AddComponent<ui::Canvas>();
    canvas->SetReferenceResolution(game.input().screenSize());
    canvas->SetScreenSize(game.input().screenSize());
    engine::SceneObject* viewObject = scene.CreateObject("View", &canvas->object());
    viewObject->AddComponent<ui::Rect>()->SetSizeDelta({400, 200});
    viewObject->AddComponent<ui::Image>();
    auto* view = viewObject->AddComponent<ui::ScrollView>();
    engine::SceneObject* contentObject = scene.CreateObject("Content", viewObject);
    auto* content = contentObject->AddComponent<ui::Rect>();
    content->SetSizeDelta({400, 500});
    view->SetContent(content);
    game.Step(1.f / 60.f);

    const glm::vec2 middle = game.input().screenSize() / 2.f;
    game.input().FeedPointerMove(middle);
    game.input().FeedWheel(-0.5f);
    game.input().FeedWheel(-0.5f); // two half notches between frames are one
    game.Step(1.f / 60.f);
    EXPECT_FLOAT_EQ(view->scrollPosition(), view->wheelStep());

    game.Step(1.f / 60.f); // a frame without a turn scrolls nothing
    EXPECT_FLOAT_EQ(view->scrollPosition(), view->wheelStep());

    game.input().FeedPointerMove({10, 10}); // away from the list
    game.input().FeedWheel(-1.f);
    game.Step(1.f / 60.f);
    EXPECT_FLOAT_EQ(view->scrollPosition(), view->wheelStep());
}

} // namespace
