// The pause menu on the real level: Escape stops the game and hands the controls back on resume,
// closes an open shop menu before anything else, and its pages and quit answer the pointer.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "app/pause/PauseMenu.h"
#include "platform/time/Clock.h"
#include "player/JoystickInput.h"
#include "shop/MenuView.h"

namespace {

// Drives the pause menu through key presses and pointer taps, then reads the result from the
// clock, the joystick and the active panels. SetUp looks up the two menus and the joystick once,
// and the tests share those pointers.
class Pause : public PointedLevel {
protected:
    void SetUp() override {
        PointedLevel::SetUp();
        pause = world->scene().Find("PauseMenu")->GetComponent<app::PauseMenu>();
        shop = world->scene().Find("ShopMenu")->GetComponent<MenuView>();
        joystick = world->scene().Find("Joystick")->GetComponent<JoystickInput>();
        world->RunFor(1.f);
    }
    // Asks for the whole chain of parents, so a page left active under a hidden panel counts as
    // not shown.
    bool Shown(const char* path) const { return world->scene().Find(path)->activeInHierarchy(); }

    app::PauseMenu* pause = nullptr;
    MenuView* shop = nullptr;
    JoystickInput* joystick = nullptr;
};

TEST_F(Pause, GameTimeStandsStillWhileItIsOpenAndTheStickComesBackOnResume) {
    engine::Clock& clock = world->clock();
    Press(engine::Key::Escape);
    ASSERT_TRUE(pause->IsOpen());
    EXPECT_TRUE(Shown("PauseMenu/Panel/Window/Main"));
    EXPECT_FALSE(joystick->enabled());
    // Read after Escape, so the later comparison can be exact.
    const double stopped = clock.time();
    const glm::vec3 at = PlayerAt();
    Hold(engine::Key::W, true);
    world->RunFor(2.f);
    // Let go before resuming, or the player would walk off once time runs.
    Hold(engine::Key::W, false);
    EXPECT_EQ(clock.time(), stopped) << "no game time passes";
    EXPECT_LT(glm::distance(PlayerAt(), at), 1e-4f) << "the player does not walk";

    Tap(*ButtonAt("PauseMenu/Panel/Window/Main/Resume"));
    EXPECT_FALSE(pause->IsOpen());
    EXPECT_FALSE(Shown("PauseMenu/Panel"));
    EXPECT_TRUE(joystick->enabled());
    world->RunFor(0.5f);
    // Half a second at full speed adds about 0.5; at half speed it would add 0.25 and fail.
    EXPECT_GT(clock.time(), stopped + 0.4) << "time runs again at the speed it had";
}

TEST_F(Pause, EscapeClosesAnOpenShopMenuFirstAndOnlyThen) {
    const glm::vec3 rug = At("Shop/WorldShopArea");
    // Standing on the rug is what opens the shop menu. The reach is the default, spelled out only
    // to allow 30 seconds instead of 20.
    ASSERT_TRUE(WalkTo(rug, 0.3f, 30.f));
    ASSERT_TRUE(world->RunUntil([&] { return shop->object().activeSelf(); }, 2.f));
    Press(engine::Key::Escape);
    EXPECT_FALSE(shop->object().activeSelf());
    EXPECT_FALSE(pause->IsOpen()) << "only the shop menu closed";
    EXPECT_TRUE(joystick->enabled());
    Press(engine::Key::Escape);
    EXPECT_TRUE(pause->IsOpen());
}

TEST_F(Pause, ThePagesGoBackToTheMainOneAndQuitAsksTheAppToEnd) {
    Press(engine::Key::Escape);
    Tap(*ButtonAt("PauseMenu/Panel/Window/Main/Controls"));
    EXPECT_TRUE(Shown("PauseMenu/Panel/Window/Controls"));
    EXPECT_FALSE(Shown("PauseMenu/Panel/Window/Main"));
    Tap(*ButtonAt("PauseMenu/Panel/Window/Controls/Back"));
    EXPECT_TRUE(Shown("PauseMenu/Panel/Window/Main"));
    // Opened a second time so that Escape, like Back before it, is tried from the page.
    Tap(*ButtonAt("PauseMenu/Panel/Window/Main/Controls"));
    Press(engine::Key::Escape);
    EXPECT_TRUE(Shown("PauseMenu/Panel/Window/Main")) << "Escape on a page goes back to the menu";
    EXPECT_TRUE(pause->IsOpen());
    // The flag belongs to the class, not to this menu: one already set would let the last check
    // pass without the tap.
    EXPECT_FALSE(app::PauseMenu::QuitRequested());
    Tap(*ButtonAt("PauseMenu/Panel/Window/Main/Quit"));
    EXPECT_TRUE(app::PauseMenu::QuitRequested());
}

} // namespace
