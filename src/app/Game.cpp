#include "app/Game.h"

#include <cstdio>
#include <cstdlib>

#include "app/ClipLibrary.h"
#include "app/types/GameTypes.h"
#include "app/ScreenSync.h"
#include "autoplay/PlayerBot.h"
#include "core/SaveVersion.h"
#include "core/Singleton.h"
#include "levels/LevelLoader.h"
#include "levels/LevelLoadingScreen.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/openal/OpenALAudioBackend.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Pointer.h"
#include "unlocking/BuyZone.h"

namespace app {
namespace {

// A frame's writes land in the save file together, after everything of the frame has run.
// The analytics lines of the frame follow the commit, so the file never runs ahead of the save.
class StoreFlush final : public engine::FrameSystem {
public:
    explicit StoreFlush(engine::KeyValueStore& store) : _store(store) {}
    void EndFrame() override {
        _store.Flush();
        engine::AnalyticsClient::Current().Flush();
    }

private:
    engine::KeyValueStore& _store;
};

} // namespace

Game::Game(const GameSettings& settings, engine::KeyValueStore& store) : _store(store) {
    // The world first: it is current from here on, so the store, the data, the clips and the
    // analytics installed below are this game's, and a previous game's singletons, buy zones and
    // quitting flag (a developer-panel restart) stayed with that game's world.
    _world = std::make_unique<engine::World>(settings.steppedTime ? engine::WallTime::Stepped
                                                                  : engine::WallTime::Real);
    // Before anything reads the store: an older save file is brought up to date, a newer one refused.
    MigrateGameSave(_store);
    engine::KeyValueStore::SetCurrent(&_store);
    engine::PhysicsLayers::LoadFile((settings.dataRoot / "levels" / "ProjectSettings.json").string());

    _resources = std::make_unique<engine::Resources>(settings.dataRoot);
    engine::Resources::SetCurrent(_resources.get());
    RegisterGameTypes(_resources->components(), _resources->assets());

    if (!settings.analyticsFile.empty()) {
        _analytics = std::make_unique<engine::JsonLinesAnalytics>(settings.analyticsFile);
        engine::AnalyticsClient::SetCurrent(_analytics.get());
    }

    _world->clock().SetTimeScale(settings.timeScale);
    // The level's GlobalSettings asks for the same; windowed play honours it from the first frame.
    _world->clock().SetTargetFrameRate(60);

    // Frame systems run in the order they are added within each stage.
    _screen = &_world->Own(std::make_unique<ScreenSync>());
    _input = &engine::Input::Install(*_world);
    _screen->SetInput(_input);
    _pointer = &_world->Own(std::make_unique<engine::ui::Pointer>());
    engine::ui::Pointer::SetCurrent(_pointer);
    _input->isOverInterface = [pointer = _pointer](glm::vec2 p) { return pointer->IsPointerOverUI(p); };
    _input->PointerMoved.Subscribe([pointer = _pointer](glm::vec2 p) { pointer->Move(p); });
    _input->PointerPressed.Subscribe([pointer = _pointer](glm::vec2 p) { pointer->Press(p); });
    _input->PointerReleased.Subscribe([pointer = _pointer](glm::vec2 p) { pointer->Release(p); });
    _input->WheelTurned.Subscribe(
        [pointer = _pointer](glm::vec2 p, float notches) { pointer->Scroll(p, notches); });

    _physics = &_world->Own(std::make_unique<engine::PhysicsWorld>(_world->scene()));
    _navigation = &_world->Own(std::make_unique<engine::NavigationWorld>(_world->scene()));
    _loader = &_world->Own(std::make_unique<engine::SceneLoader>(_world->scene(), *_resources));
    _loader->LoadFailed.Subscribe([this](const engine::SceneLoadOperation& op) {
        _failed = true;
        _failure = op.error() ? op.error()->what() : "scene '" + op.sceneName() + "' did not load";
    });

    if (settings.autoplay) {
        _bot = &_world->Own(std::make_unique<autoplay::PlayerBot>(*_world));
        _bot->SetLog(settings.autoplayLog);
        // A developer's window into the bot's choices.
        if (std::getenv("BRIND_AUTOPLAY_TRACE")) _bot->SetTrace(stderr);
    }

    if (settings.sound) {
        if (auto openal = engine::CreateOpenALBackendOrNull()) {
            engine::AudioBackend::SetCurrent(openal.get());
            _world->Own(std::move(openal)); // voices follow the game clock
            _audible = true;
        }
    }
    if (!_audible) engine::AudioBackend::SetCurrent(nullptr);
    // The null backend ignores samples: a silent game skips synthesising them.
    _clips = std::make_unique<ClipLibrary>(_audible ? engine::ClipSamples::Synthesised : engine::ClipSamples::Silent);

    _world->Own(std::make_unique<StoreFlush>(_store));
}

Game::~Game() {
    {
        engine::WorldContext::Scope current(_world->context());
        // Singletons asked for while everything goes must not be made anew.
        Singleton<>::SetQuitting(true);
        _world->Shutdown();
        _store.Flush();
        engine::AnalyticsClient::Current().Flush();
    }
    // Its context goes with it, and with that every facade this game installed.
    _world.reset();
}

bool Game::Boot() {
    try {
        // The boot path names the loading screen only from a hook, where a failure would merely be
        // reported; checking it here makes bad screen data stop the game like any other bad data.
        _resources->LoadTemplate<LevelLoadingScreen>(LevelLoader::ScreenTemplatePath);
        _loader->LoadScene(kBootScene);
    } catch (const engine::DataError& e) {
        _failed = true;
        _failure = e.what();
        return false;
    }
    return true;
}

void Game::SetScreenSize(glm::vec2 size) { _screen->SetScreenSize(size); }

void Game::SyncScreen() { _screen->Apply(); }

} // namespace app
