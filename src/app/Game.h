#pragma once
// Everything a running game is made of, headless or windowed: the data, the world and its frame
// systems, sound, analytics and the boot.
//
// Made in this order, because each step needs the ones before it:
//   1. the World (made current, so what follows is installed in it), the store made current, the
//      layer table (levels/ProjectSettings.json) and the Resources with every game type;
//   2. the world's frame systems in frame order: screen size, input, interface pointer,
//      physics, navigation (which builds each loaded level's mesh), scene loader, sound, store flush;
//   3. the analytics client (analytics.jsonl beside the save file; none for an in-memory save),
//      the audio backend (OpenAL when `sound`, else the null one) and the clips (synthesised only
//      when they can be heard; silent clips of the same lengths otherwise).
// Boot() then loads Boot.json, whose LevelSave asks for the level stored last; that level loads
// asynchronously behind the loading screen. With sound, the background music starts with it.
//
// The store is the caller's: it is opened (and maybe reset) before the game exists and outlives it,
// so that a developer-panel restart can clear it and boot a fresh Game on the same file.
//
// Several games may live in one process (the autoplay, tests): each keeps its state in its own
// world, and the newest is current; when it goes, the one before it is current again.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/data/Resources.h"
#include "platform/world/World.h"

namespace engine {
class AnalyticsClient;
class Input;
class KeyValueStore;
class NavigationWorld;
class PhysicsWorld;
class SceneLoader;
namespace ui {
class Pointer;
}
} // namespace engine

namespace autoplay {
class PlayerBot;
}

namespace app {

class ClipLibrary;
class ScreenSync;

struct GameSettings {
    std::filesystem::path dataRoot;
    // OpenAL output (windowed play); false gives the null backend.
    bool sound = false;
    float timeScale = 1.f;
    // Empty: no analytics file (in-memory saves, tests).
    std::filesystem::path analyticsFile;
    // Real time (RealSeconds waits) follows the stepped frames instead of the machine's clock:
    // headless and fixed-frame runs, so N frames play the same game on any machine.
    bool steppedTime = false;
    // A player bot plays (--autoplay): it looks at the level and steers through the input layer.
    bool autoplay = false;
    // Where the bot writes each purchase as it makes it (nullptr: nowhere).
    std::FILE* autoplayLog = nullptr;
};

class Game {
public:
    static constexpr const char* kBootScene = "Boot";

    // Throws engine::DataError or std::runtime_error when the project settings cannot be read.
    Game(const GameSettings& settings, engine::KeyValueStore& store);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Loads the boot scene. False, with the reason in failure() (and on stderr), when the boot scene
    // or the loading screen cannot load.
    bool Boot();

    void Step(float unscaledDt) { _world->Step(unscaledDt); }

    // A scene failed to load (the loader has written why on stderr).
    bool failed() const { return _failed; }
    const std::string& failure() const { return _failure; }

    // Window units; see ScreenSync.
    void SetScreenSize(glm::vec2 size);
    // Pushes the size to cameras and canvases enabled since the frame began.
    void SyncScreen();

    engine::World& world() { return *_world; }
    engine::Scene& scene() { return _world->scene(); }
    engine::Resources& resources() { return *_resources; }
    engine::Input& input() { return *_input; }
    engine::ui::Pointer& pointer() { return *_pointer; }
    engine::PhysicsWorld& physics() { return *_physics; }
    engine::NavigationWorld& navigation() { return *_navigation; }
    // The player bot of an autoplay game; nullptr otherwise.
    autoplay::PlayerBot* bot() { return _bot; }
    const ClipLibrary& clips() const { return *_clips; }
    engine::KeyValueStore& store() { return _store; }
    // Whether sounds reach a device.
    bool audible() const { return _audible; }

private:
    engine::KeyValueStore& _store;
    std::unique_ptr<engine::Resources> _resources;
    std::unique_ptr<ClipLibrary> _clips;
    std::unique_ptr<engine::AnalyticsClient> _analytics;
    // Declared last: its components point at the resources and clips, so it goes first.
    std::unique_ptr<engine::World> _world;
    ScreenSync* _screen = nullptr;
    engine::Input* _input = nullptr;
    engine::ui::Pointer* _pointer = nullptr;
    engine::PhysicsWorld* _physics = nullptr;
    engine::NavigationWorld* _navigation = nullptr;
    engine::SceneLoader* _loader = nullptr;
    autoplay::PlayerBot* _bot = nullptr;
    bool _audible = false;
    bool _failed = false;
    std::string _failure;
};

} // namespace app
