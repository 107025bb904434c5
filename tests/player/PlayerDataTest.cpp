// The player's controls wired from level data by the names the data uses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/physics/RigidBody.h"
#include "platform/testing/TestWorld.h"
#include "player/CameraFollow.h"
#include "player/InputSwither.h"
#include "player/PlayerCurrentLocation.h"
#include "player/PlayerMovement.h"
#include "player/PlayerTypes.h"

namespace {

namespace fs = std::filesystem;

// Loads a small level from JSON text and drives it with keys, to check that the type and field
// names in the data reach the real components. SetUp writes the text to a temporary folder,
// registers the types, installs the input and loads the scene; the test then fetches components by
// object path. The types must be registered before the load that needs them, and the world must go
// before the resources.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Player", "components": [
    {"type": "RigidBody"},
    {"type": "PlayerMovement", "fields": {"_speed": 3, "_playerModel": "@Player/Model", "_flySpeedRate": 1}},
    {"type": "PlayerInteraction", "fields": {"_body": "@Player", "_collider": null}},
    {"type": "PlayerCurrentLocation", "fields": {"_location": "Graveyard"}}
  ], "children": [{"name": "Model", "components": [{"type": "FaceToCamera", "fields": {"_xRotate": false}}]}]},
  {"name": "Joystick", "components": [
    {"type": "OnScreenJoystick", "fields": {"_radius": 80, "_deadZone": 5}},
    {"type": "JoystickInput", "fields": {"_movement": "@Player", "_joystick": "@Joystick"}},
    {"type": "InputSwither", "fields": {"_joystickInput": "@Joystick", "_joystickCanvas": null,
                                         "_playerInteraction": "@Player"}}
  ]},
  {"name": "CameraRig", "components": [
    {"type": "CameraFollow", "fields": {"_target": "@Player", "_offset": [0, 10, -8]}}
  ]}
]})";

class PlayerData : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so it needs a writable string and
        // not a literal.
        std::string pattern = (fs::temp_directory_path() / "brind-player-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _temp = pattern;
        fs::create_directories(_temp / "data/levels");
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before the scene is loaded.
        std::ofstream(_temp / "data/levels/Controls.json") << kLevel;

        resources = std::make_unique<engine::Resources>(_temp / "data");
        RegisterPlayerTypes(resources->components(), resources->assets());
        resources->components().Register<engine::RigidBody>("RigidBody");
        world = std::make_unique<engine::testing::TestWorld>();
        input = &engine::Input::Install(*world);
        world->Own(std::make_unique<engine::SceneLoader>(world->scene(), *resources)).LoadScene("Controls");
    }
    void TearDown() override {
        world.reset(); // the world goes before the resources its components point into
        std::error_code ec;
        // The overload with an error code reports a file system failure without throwing, so a
        // failed clean-up does not end the test run.
        fs::remove_all(_temp, ec);
    }
    // The path must name an object in the loaded scene, since the result of the lookup is used at
    // once.
    template <class T> T* Find(const char* path) { return world->scene().Find(path)->GetComponent<T>(); }

    fs::path _temp;
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::testing::TestWorld> world;
    engine::Input* input = nullptr;
};

TEST_F(PlayerData, TheControlsWalkThePlayerTheyAreWiredTo) {
    EXPECT_EQ(Find<PlayerCurrentLocation>("Player")->Location(), Location::Graveyard);
    EXPECT_EQ(Find<engine::OnScreenJoystick>("Joystick")->Radius(), 80.f);
    EXPECT_EQ(Find<engine::OnScreenJoystick>("Joystick")->DeadZone(), 5.f);

    input->FeedKey(engine::Key::D, true);
    world->Step();
    // D alone is full deflection along +x, so the velocity equals the _speed of 3 given in the
    // data.
    EXPECT_NEAR(Find<engine::RigidBody>("Player")->velocity().x, 3.f, 1e-5f);
    const glm::vec3 rig = world->scene().Find("CameraRig")->transform().position();
    // The rig stands at the player's position plus the _offset from the data, which shows that
    // "@Player" was resolved to the real object.
    EXPECT_EQ(rig, world->scene().Find("Player")->transform().position() + glm::vec3(0, 10, -8));

    input->FeedKey(engine::Key::G, true); // the switch reaches the player through the data too
    world->Step();
    // D is still held down here, so it is the switch that stops the player and not a released key.
    EXPECT_FALSE(Find<PlayerMovement>("Player")->IsMoving());
    EXPECT_TRUE(Find<engine::RigidBody>("Player")->isKinematic());
}

} // namespace
