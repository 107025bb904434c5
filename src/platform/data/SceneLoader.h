#pragma once
// Loading a scene: data/levels/<Name>.json replaces every root object that is not persistent.
//
//   auto op = engine::SceneLoader::Get().LoadSceneAsync("Brindleyard");
//   ... each frame: op->progress() (0 ... 1), op->isDone(); or op->Completed.Subscribe(...)
//
// An asynchronous load builds a slice of objects each frame (objectsPerFrame, after OnLateTick),
// held inactive. When all exist it binds their references, destroys the old non-persistent roots
// (at the end of that frame) and releases the new ones, which wake together - depth-first, parents
// before children, components in file order - and start on the next frame. Then the scene raises
// Scene::Loaded (the navigation mesh is built there), before the operation's Completed. Persistent objects (the
// loading screen, the level loader) go on running throughout.
//
// A load that fails (bad data, missing file) destroys what it had built, leaves the old scene as it
// was, writes the reason to stderr, and reports it through the operation and LoadFailed.
// Loads asked for while one runs wait their turn.

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/DataError.h"
#include "platform/events/Event.h"
#include "platform/time/FrameSystem.h"

namespace engine {

class Resources;
class Scene;
class SceneBuilder;

class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName);
    ~SceneLoadOperation();
    SceneLoadOperation(const SceneLoadOperation&) = delete;
    SceneLoadOperation& operator=(const SceneLoadOperation&) = delete;

    const std::string& sceneName() const { return _sceneName; }
    // Share of the objects built; 1 once the new scene has replaced the old one.
    float progress() const { return _progress; }
    // Finished, whether it succeeded or failed.
    bool isDone() const { return _done; }
    bool failed() const { return _error.has_value(); }
    // Why it failed; null while running and after a success.
    const DataError* error() const { return _error ? &*_error : nullptr; }

    // Raised once, when it is done (successfully or not).
    Event<SceneLoadOperation&> Completed;

private:
    friend class SceneLoader;
    std::string _sceneName;
    float _progress = 0.f;
    bool _done = false;
    bool _started = false;
    std::optional<DataError> _error;
    std::unique_ptr<SceneBuilder> _builder;
};

class SceneLoader final : public FrameSystem {
public:
    static constexpr size_t kDefaultObjectsPerFrame = 64;

    // The newest loader becomes current in its scene's world.
    SceneLoader(Scene& scene, Resources& resources);
    ~SceneLoader() override;
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    static SceneLoader* Current();
    // The current loader; InvalidOperationException when there is none.
    static SceneLoader& Get();

    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string sceneName);
    // Builds the whole scene now and swaps it in. Throws DataError, leaving the old scene.
    void LoadScene(const std::string& sceneName);

    size_t objectsPerFrame() const { return _objectsPerFrame; }
    void SetObjectsPerFrame(size_t count) { _objectsPerFrame = count > 0 ? count : 1; }
    // True while an asynchronous load is queued or running.
    bool IsLoading() const { return !_queue.empty(); }

    // Every failed asynchronous load, after its operation's Completed.
    Event<const SceneLoadOperation&> LoadFailed;

    void AfterLateTick(float dt) override;

private:
    // Reads the file and queues its objects; DataError when it is missing or not a scene.
    std::unique_ptr<SceneBuilder> Begin(const std::string& sceneName);
    void Swap(SceneBuilder& builder, const std::string& sceneName);
    void Fail(SceneLoadOperation& op, const DataError& error);

    Scene& _scene;
    Resources& _resources;
    size_t _objectsPerFrame = kDefaultObjectsPerFrame;
    std::deque<std::shared_ptr<SceneLoadOperation>> _queue;
};

} // namespace engine
