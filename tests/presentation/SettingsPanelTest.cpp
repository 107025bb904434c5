// The settings panel on the real level: the HUD's button opens it and stops the joystick, each
// switch flips its channel (stored, shown, and for music heard at once), the close button gives
// the joystick back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../e2e/PlayedLevel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipShelf.h"
#include "platform/ui/Button.h"
#include "app/pause/PauseMenu.h"
#include "player/JoystickInput.h"
#include "feedback/SettingView.h"
#include "feedback/SettingsPresenter.h"

namespace {

// Drives the loaded level the way a player would, by clicking buttons found by scene path and
// holding a movement key, then compares the panel's state, the joystick component, the stored
// integers and the music source. The fixture supplies the music clip around the base class's
// set-up and teardown. The first test goes from the HUD through the switches and back to walking;
// the second reaches the panel from the pause menu, where two screens hold the joystick off at
// once.
class SettingsPanel : public PlayedLevel {
protected:
    void BeforeLoad() override {
        std::vector<std::unique_ptr<engine::AudioClip>> music;
        music.push_back(std::make_unique<engine::AudioClip>("Music", 12.f));
        clips = std::make_unique<engine::ClipShelf>(std::move(music));
    }
    void TearDown() override {
        // The base teardown goes first, so the clips still exist while it runs.
        PlayedLevel::TearDown();
        clips.reset();
    }
    // Gives null both for a path that finds nothing and for an object without a Button. The tests
    // click the result unchecked, so each path must match the scene.
    engine::ui::Button* ButtonAt(const char* path) {
        engine::SceneObject* o = world->scene().Find(path);
        return o ? o->GetComponent<engine::ui::Button>() : nullptr;
    }
    // Walking east for half a second: how far the player got.
    float WalkEast() {
        const float from = PlayerAt().x;
        Hold(engine::Key::D, true);
        world->RunFor(0.5f);
        Release();
        // The distance covered in these 0.3 s counts too, and the pause lets the player settle
        // before another walk is measured.
        world->RunFor(0.3f);
        return PlayerAt().x - from;
    }

    std::unique_ptr<engine::ClipShelf> clips;
};

TEST_F(SettingsPanel, TheHudButtonOpensThePanelWhoseSwitchesFlipEachChannelAndTheJoystickWaits) {
    world->RunFor(1.f);
    auto* presenter = world->scene().Find("SettingsPanel")->GetComponent<SettingsPresenter>();
    auto* joystick = world->scene().Find("Joystick")->GetComponent<JoystickInput>();
    auto* music = world->scene().Find("Sound/Music")->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(presenter && joystick && music);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(presenter->PanelOpen());

    ASSERT_TRUE(ButtonAt("SettingsPanel/Hud/Open")->Click());
    world->Step();
    EXPECT_TRUE(presenter->PanelOpen());
    EXPECT_FALSE(joystick->enabled());
    EXPECT_LT(WalkEast(), 0.05f) << "the joystick gives no input while the panel is open";

    struct Case {
        const char* row;
        const char* key;
    };
    // Row and key names differ: "Sound" clicks SettingsPanel/Panel/Window/Sound/Switch but stores
    // under CanPlayAudio. The -1 default tells a key never written from a stored 0. All three
    // channels are off after the loop.
    for (Case c : {Case{"Sound", "CanPlayAudio"}, Case{"Music", "CanPlayMusic"}, Case{"Vibration", "CanVibrate"}}) {
        SCOPED_TRACE(c.row);
        const std::string path = std::string("SettingsPanel/Panel/Window/") + c.row + "/Switch";
        auto* view = world->scene().Find(path)->GetComponent<SettingView>();
        EXPECT_TRUE(view->ShowsEnabled()) << "all on in a fresh game";
        ASSERT_TRUE(ButtonAt(path.c_str())->Click());
        EXPECT_EQ(world->store().GetInt(c.key, -1), 0);
        EXPECT_FALSE(view->ShowsEnabled());
    }
    EXPECT_FALSE(music->isPlaying()) << "music off stops the loop at once";
    // A second click on the same switch takes the stored 0 back to 1; the other two stay off.
    ASSERT_TRUE(ButtonAt("SettingsPanel/Panel/Window/Music/Switch")->Click());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(world->store().GetInt("CanPlayMusic", -1), 1);

    ASSERT_TRUE(ButtonAt("SettingsPanel/Panel/Window/Close")->Click());
    world->Step();
    EXPECT_FALSE(presenter->PanelOpen());
    EXPECT_TRUE(joystick->enabled());
    // The same walk that had to stay under 0.05 with the panel open.
    EXPECT_GT(WalkEast(), 0.5f);
}

// The pause menu's settings page opens the same panel over it; closed again, the joystick stays
// off under the pause menu until the game resumes.
TEST_F(SettingsPanel, ThePauseMenusSettingsPageOpensThePanelOverIt) {
    world->RunFor(0.5f);
    auto* pause = world->scene().Find("PauseMenu")->GetComponent<app::PauseMenu>();
    auto* presenter = world->scene().Find("SettingsPanel")->GetComponent<SettingsPresenter>();
    auto* joystick = world->scene().Find("Joystick")->GetComponent<JoystickInput>();
    pause->Open();
    world->Step();
    ASSERT_TRUE(ButtonAt("PauseMenu/Panel/Window/Main/Settings")->Click());
    world->Step();
    ASSERT_TRUE(ButtonAt("PauseMenu/Panel/Window/Settings/Switches")->Click());
    world->Step();
    EXPECT_TRUE(presenter->PanelOpen());
    ASSERT_TRUE(ButtonAt("SettingsPanel/Panel/Window/Close")->Click());
    world->Step();
    EXPECT_FALSE(presenter->PanelOpen());
    EXPECT_TRUE(pause->IsOpen());
    // A close button that enabled the joystick unconditionally would pass the first test and fail
    // here.
    EXPECT_FALSE(joystick->enabled());
    pause->Close();
    world->Step();
    EXPECT_TRUE(joystick->enabled());
}

} // namespace
