/*
 * Replaces the scene's contents with those of a level file, at once or spread over frames, while a
 * SceneBuilder makes the new objects beside the old. LoadScene builds, binds and swaps in one call
 * and throws on failure; LoadSceneAsync only queues an operation, and AfterLateTick moves the
 * front one forward and records a DataError in it. Both ways go through Begin and Swap, and the
 * old roots stay until Swap.
 */
#include "platform/data/SceneLoader.h"

#include <cstdio>

#include "platform/base/Errors.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneBuilder.h"
#include "platform/scene/Scene.h"

namespace engine {
SceneLoadOperation::SceneLoadOperation(std::string sceneName) : _sceneName(std::move(sceneName)) {}
// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// SceneBuilder type.
SceneLoadOperation::~SceneLoadOperation() = default;

SceneLoader::SceneLoader(Scene& scene, Resources& resources) : _scene(scene), _resources(resources) {
    scene.context().Install(this);
}

SceneLoader::~SceneLoader() {
    // Whatever is half-built goes now, while the scene still exists.
    for (auto& op : _queue) op->_builder.reset();
    WorldContext::Uninstall(this);
}

SceneLoader* SceneLoader::Current() { return WorldContext::Current().Installed<SceneLoader>(); }

SceneLoader& SceneLoader::Get() {
    SceneLoader* current = Current();
    if (!current) throw InvalidOperationException("No SceneLoader: the world has no scene loading set up");
    return *current;
}

std::unique_ptr<SceneBuilder> SceneLoader::Begin(const std::string& sceneName) {
    const std::string relative = "levels/" + sceneName + ".json";
    const DataFile* file = _resources.Read(relative);
    if (!file) throw DataError(_resources.Label(relative), "", "", "no such scene");
    auto builder = std::make_unique<SceneBuilder>(_resources, _scene);
    builder->AddScene(*file);
    return builder;
}

void SceneLoader::Swap(SceneBuilder& builder, const std::string& sceneName) {
    // Old roots first: marked as going before the new components wake, so a singleton lookup in
    // OnEnable cannot pick one of them.
    _scene.DestroyNonPersistent(builder.roots());
    _scene.SetName(sceneName);
    builder.Release();
    errors::Guard("Scene '" + sceneName + "' Loaded", [&] { _scene.Loaded.Raise(_scene); });
}

void SceneLoader::LoadScene(const std::string& sceneName) {
    std::unique_ptr<SceneBuilder> builder = Begin(sceneName);
    try {
        builder->Build();
        builder->BindReferences();
    } catch (...) {
        builder->Abort();
        throw;
    }
    // Outside the try: Swap starts by destroying the old roots, so from there an Abort could no
    // longer leave the old scene standing.
    Swap(*builder, sceneName);
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(std::string sceneName) {
    auto op = std::make_shared<SceneLoadOperation>(std::move(sceneName));
    _queue.push_back(op);
    return op;
}

void SceneLoader::Fail(SceneLoadOperation& op, const DataError& error) {
    if (op._builder) op._builder->Abort();
    op._builder.reset();
    op._error = error;
    op._done = true;
    std::fprintf(stderr, "error: scene '%s' did not load: %s\n", op._sceneName.c_str(), error.what());
}

void SceneLoader::AfterLateTick(float /*dt*/) {
    if (_queue.empty()) return;
    std::shared_ptr<SceneLoadOperation> op = _queue.front();
    try {
        if (!op->_started) {
            op->_started = true;
            op->_builder = Begin(op->_sceneName);
        }
        SceneBuilder& b = *op->_builder;
        // With 127 objects and 64 per frame, the first call makes 64 and progress becomes 64 / 128
        // = 0.5. The second makes the other 63 and returns true, so binding and swapping follow in
        // that same frame.
        if (b.Build(_objectsPerFrame)) {
            b.BindReferences();
            Swap(b, op->_sceneName);
            op->_builder.reset();
            op->_progress = 1.f;
            op->_done = true;
        } else {
            // The last step (binding and waking) is worth a share too, so 1 means "in place".
            op->_progress = static_cast<float>(b.built()) / static_cast<float>(b.total() + 1);
        }
    } catch (const DataError& e) {
        Fail(*op, e);
    }
    if (!op->_done) return;
    // Popped before the handlers run, so IsLoading() no longer counts this load when they ask; the
    // local shared_ptr keeps the operation alive.
    _queue.pop_front();
    errors::Guard("SceneLoadOperation '" + op->_sceneName + "' Completed", [&] { op->Completed.Raise(*op); });
    if (op->failed())
        errors::Guard("SceneLoader LoadFailed", [&] { LoadFailed.Raise(*op); });
}

} // namespace engine
