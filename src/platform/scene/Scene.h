#pragma once
// The set of live scene objects and the per-frame dispatch of component hooks.
//
// The scene belongs to a world's context (the current one when it was made); Scene::Current() is
// the current context's scene. The frame loop drives its phases. "Loading a
// scene" replaces every root object not marked persistent. Update order among components is
// creation order. Destruction is deferred to the end of the frame.
//
// Performance rules: a steady frame allocates nothing; ticking touches only components that
// override the hook; destroying is O(live components) per frame in which something died.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/WorldContext.h"
#include "platform/events/Event.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {

class Scene {
public:
    Scene() : Scene(WorldContext::Current()) {}
    explicit Scene(WorldContext& context) : _context(context) { _tickChanges.reserve(32); }
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene game code talks to: the current world's (installed by the world that owns it).
    static Scene* Current() { return WorldContext::Current().Installed<Scene>(); }
    static void SetCurrent(Scene* scene) { WorldContext::Current().Install(scene); }

    // The world state this scene's objects register with (cameras, canvases, physics...). It
    // outlives the scene.
    WorldContext& context() const { return _context; }
    // Changes whenever some object gains or loses a component that hears overlaps.
    uint32_t overlapHearersRevision() const { return _overlapHearersRevision; }

    // A new, active root (or child of `parent`) with no components.
    SceneObject* CreateObject(std::string name = "New Game Object", SceneObject* parent = nullptr);
    // Deferred to the end of the frame. Safe to call twice and on null.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // At once, not at the end of the frame: for loaders undoing a half-built object tree. The same
    // hooks run as for Destroy (none for components that never woke) and every Ref goes empty.
    // Safe from any hook or routine: while the scene is busy (a frame, a dispatch, an activation)
    // the memory is kept until it is done, so nothing iterating can read freed memory or skip.
    void DestroyImmediate(SceneObject* object);
    // Keep `object`'s root across scene loads.
    void SetPersistent(SceneObject* object);
    static void MarkPersistent(SceneObject* object);
    bool IsPersistent(const SceneObject* object) const;
    // Destroy (at the end of this frame) every root not marked persistent except `keep`.
    void DestroyNonPersistent(const std::vector<SceneObject*>& keep = {});

    // Every live T on objects active in the hierarchy, in creation order; nothing that is queued
    // for destruction (with its object or an ancestor) is listed.
    template <class T> std::vector<T*> FindAllOfType() const;
    // The same into a caller's buffer (cleared first), so a per-frame lookup allocates nothing.
    template <class T> void FindAllOfType(std::vector<T*>& out) const;
    template <class T> static std::vector<T*> FindAll();
    template <class T> T* FindFirst() const;
    // First root (or descendant, with a path "Root/Child") by name.
    SceneObject* Find(std::string_view path) const;
    const std::vector<SceneObject*>& roots() const { return _roots; }

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Raised by the scene loader once a loaded scene has replaced the old one: its objects have
    // woken and enabled, the old roots are marked as going (they leave at the end of the frame).
    // Systems built from a level's content (the navigation mesh) build here. Reloading the same
    // scene raises it again.
    Event<Scene&> Loaded;

    RoutineScheduler& routines() { return _routines; }

    // --- Frame phases, in the order the frame loop calls them. ---
    void FlushStarts();
    void PhysicsTick(float dt);
    void Tick(float dt);
    void LateTick(float dt);
    void EndOfFrame(); // deferred destruction

    size_t ObjectCount() const { return _objects.size() - _deadObjects; }

    // While one is alive, objects destroyed at once keep their memory (dead, unreachable through
    // any Ref) and the hook lists keep their length; the outermost scope frees and sweeps. The
    // frame loop holds one for the whole frame; the scene's own loops hold one each.
    class BusyScope {
    public:
        explicit BusyScope(Scene& scene) : _scene(scene) { ++_scene._busy; }
        ~BusyScope() {
            if (--_scene._busy == 0 && _scene._sweepPending) _scene.FreeDestroyed();
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        Scene& _scene;
    };
    size_t ComponentCount() const { return _components.size(); }

private:
    friend class SceneObject;
    friend class Component;

    void Register(Component* c, uint8_t hooks);
    void EnableHook(Component* c);
    void DisableHook(Component* c);
    void WakeAndEnable(Component* c);
    void AddRoot(SceneObject* o) { _roots.push_back(o); }
    void RemoveRoot(SceneObject* o);
    void CollectSubtree(SceneObject* o, std::vector<SceneObject*>& out);
    void KillComponent(Component* c);
    void DestroyBatch(std::vector<SceneObject*>& batch);
    void SweepObjects();
    void SweepLists();
    void FreeDestroyed();
    template <class Fn> void Dispatch(std::vector<Component*>& list, const char* hook, Fn&& fn);
    void ListTicker(Component* c); // in or out of the tick pass, as its pause says

    WorldContext& _context;
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _objects; // creation order; null slots swept each frame
    size_t _deadObjects = 0;
    std::vector<std::unique_ptr<SceneObject>> _graveyard; // destroyed at once while busy
    int _busy = 0;
    bool _sweepPending = false;
    std::vector<SceneObject*> _roots;
    std::vector<Component*> _components; // creation order
    std::vector<Component*> _tickers; // by _tickOrder; paused ones left out
    std::vector<Component*> _tickChanges; // pauses asked for during the tick pass
    uint32_t _tickSerial = 0;
    uint32_t _overlapHearersRevision = 0;
    bool _ticking = false;
    std::vector<Component*> _lateTickers;
    std::vector<Component*> _physicsTickers;
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _starting; // reused buffer
    std::vector<SceneObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    RoutineScheduler _routines;
};

template <class T> std::vector<T*> Scene::FindAllOfType() const {
    std::vector<T*> out;
    FindAllOfType<T>(out);
    return out;
}

template <class T> void Scene::FindAllOfType(std::vector<T*>& out) const {
    out.clear();
    for (Component* c : _components) {
        if (c->_dead || c->_destroying) continue;
        const SceneObject& o = *c->_object;
        if (!o._activeInHierarchy || o.IsDestroying()) continue;
        if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
}

template <class T> std::vector<T*> Scene::FindAll() {
    const Scene* current = Current();
    return current ? current->FindAllOfType<T>() : std::vector<T*>{};
}

template <class T> T* Scene::FindFirst() const {
    for (Component* c : _components) {
        if (c->_dead || c->_destroying) continue;
        const SceneObject& o = *c->_object;
        if (!o._activeInHierarchy || o.IsDestroying()) continue;
        if (T* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

// Free functions game code uses, on the current scene.
inline void Destroy(SceneObject* object) {
    if (object) object->scene().Destroy(object);
}
inline void Destroy(Component* component) {
    if (component) component->scene().Destroy(component);
}

} // namespace engine
