/*
 * Runs scene objects and their components through creation, the frame phases and destruction.
 * Creating and registering append to the lists that the phases walk; the deferred destroys set a
 * flag and queue, and EndOfFrame later runs the hooks and unlinks what died. Enabling a component
 * queues it for FlushStarts, which has to mark it started before a tick pass will call it. A busy
 * count ties the phases to destruction: while it is above zero, a destroyed batch moves to a
 * graveyard with the lists left unswept, and the outermost scope sweeps them before it frees the
 * memory.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/base/Errors.h"

namespace engine {

namespace {
// Puts the calling function's name and the offender's path or description into one message:
// "Destroy" and "A/B" begin it as "Scene::Destroy of 'A/B'".
std::string WrongScene(const char* call, const std::string& what) {
    return std::string("Scene::") + call + " of '" + what +
           "', which belongs to another scene (another world?): call engine::Destroy(x), which uses its own scene";
}
} // namespace

Scene::~Scene() {
    WorldContext::Uninstall(this);
    // Tear down without hooks: the run is over. The scheduler is the last member, so routine frames
    // (which may hold Refs) go before the objects.
    for (auto& o : _objects)
        if (o)
            for (auto& c : o->_components) c->_dead = true;
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject* o = object.get();
    // The slot is the object's index in _objects, taken before the push, so DestroyBatch can reach
    // the owning pointer without a search. SweepObjects renumbers it.
    o->_slot = _objects.size();
    _objects.push_back(std::move(object));
    // A parent already marked for destruction takes no new children; the object becomes a root
    // instead, so it does not go down with that parent.
    if (parent && !parent->_destroying) {
        o->_parent = parent;
        parent->_children.push_back(o);
    } else {
        _roots.push_back(o);
    }
    o->_activeInHierarchy = o->ParentActive();
    return o;
}

void Scene::Register(Component* c, uint8_t hooks) {
    c->_hooks = hooks;
    _components.push_back(c);
    if (hooks & kHookTick) {
        // The serial only grows, so appending keeps _tickers sorted by _tickOrder. ListTicker's
        // binary search depends on that.
        c->_tickOrder = ++_tickSerial;
        _tickers.push_back(c);
    }
    if (hooks & kHookLateTick) _lateTickers.push_back(c);
    if (hooks & kHookPhysicsTick) _physicsTickers.push_back(c);
    if (hooks & kHookOverlap) {
        c->_object->_overlapHearers.push_back(c);
        // Changes with the hearer list, so whoever compares overlapHearersRevision() can tell that
        // a cached view is out of date.
        ++_overlapHearersRevision;
    }
}

void Scene::WakeAndEnable(Component* c) {
    c->_woken = true;
    Component::Call(c, "OnWake", [c] { c->OnWake(); });
    // Tested after OnWake, because that hook may have disabled the component, deactivated its
    // object or destroyed it.
    if (c->_enabled && c->_object->_activeInHierarchy && !c->_dead) EnableHook(c);
}

void Scene::EnableHook(Component* c) {
    if (c->_enableRan) return; // an activation inside this one's hooks got there first
    // Set before the call: if OnEnable turns its own object off, its OnDisable pairs with it.
    c->_enableRan = true;
    Component::Call(c, "OnEnable", [c] { c->OnEnable(); });
    // _startQueued keeps a component from entering the queue twice when it is turned off and on
    // again before FlushStarts. Once started, it is never queued again from here.
    if (!c->_started && !c->_startQueued) {
        c->_startQueued = true;
        _pendingStart.push_back(c);
    }
}

void Scene::DisableHook(Component* c) {
    if (!c->_enableRan) return;
    // Cleared before the call, so a nested deactivation from inside OnDisable returns at the check
    // above and does not run the hook twice.
    c->_enableRan = false;
    Component::Call(c, "OnDisable", [c] { c->OnDisable(); });
}

void Scene::RemoveRoot(SceneObject* o) { std::erase(_roots, o); }

void Scene::SetPersistent(SceneObject* object) {
    // The flag is stored on the root alone, so marking any descendant keeps the whole tree.
    if (object) object->root()->_persistent = true;
}

void Scene::MarkPersistent(SceneObject* object) {
    if (object) object->scene().SetPersistent(object);
}

// Climbs to the topmost object at the time of the call, so a child moved under another root takes
// that root's answer. Null gives false.
bool Scene::IsPersistent(const SceneObject* object) const {
    while (object && object->_parent) object = object->_parent;
    return object && object->_persistent;
}

void Scene::DestroyNonPersistent(const std::vector<SceneObject*>& keep) {
    // Destroy only queues here, so _roots does not change during the walk. An entry in keep has to
    // be the root itself; a descendant listed there protects nothing.
    for (SceneObject* root : _roots) {
        if (root->_persistent) continue;
        if (std::find(keep.begin(), keep.end(), root) != keep.end()) continue;
        Destroy(root);
    }
}

SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // For "Root/Child" the slash is at 4: head is "Root" and "Child" goes to that root's own Find.
    // Several roots may share a name, so a miss below one moves on to the next. Roots queued for
    // destruction are skipped.
    for (SceneObject* root : _roots) {
        if (root->_destroying || root->_name != head) continue;
        if (slash == std::string_view::npos) return root;
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::Destroy(SceneObject* object) {
    if (!object || object->_destroying || !object->IsAlive()) return;
    if (object->_scene != this) throw InvalidOperationException(WrongScene("Destroy", object->Path()));
    // Set now, although the hooks wait for EndOfFrame: lookups skip the object from here on, and a
    // second Destroy returns early.
    object->_destroying = true;
    _destroyObjects.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->_destroying || component->_dead) return;
    if (component->_object->_scene != this)
        throw InvalidOperationException(WrongScene("Destroy", component->Describe()));
    component->_destroying = true;
    _destroyComponents.push_back(component);
}

void Scene::FlushStarts() {
    if (_pendingStart.empty()) return;
    BusyScope busy(*this);
    // The swap leaves _pendingStart free to collect components enabled by an OnStart; those wait
    // for the next flush instead of growing the list being walked.
    _starting.swap(_pendingStart);
    for (Component* c : _starting) {
        c->_startQueued = false;
        if (c->_dead || c->_started) continue;
        if (!c->_enabled || !c->_object->_activeInHierarchy) continue; // queued again when enabled
        // Set before the call, so an OnStart that turns its component off and on again does not
        // queue a second start.
        c->_started = true;
        Component::Call(c, "OnStart", [c] { c->OnStart(); });
    }
    // Has to happen before the busy scope ends: SweepLists does not cover this buffer, and the
    // scope may free objects it still points to.
    _starting.clear();
}

template <class Fn> void Scene::Dispatch(std::vector<Component*>& list, const char* hook, Fn&& fn) {
    // Components added during the pass join next frame: they have not started yet anyway.
    BusyScope busy(*this);
    // The length is fixed up front and elements are read by index, since a hook may register a
    // component and make the vector reallocate. Components that died during the pass are still
    // listed, hence the _dead test below.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c->_started || !c->_enabled || c->_dead || !c->_object->_activeInHierarchy) continue;
        Component::Call(c, hook, [&] { fn(c); });
    }
}

void Scene::PhysicsTick(float dt) {
    Dispatch(_physicsTickers, "OnPhysicsTick", [dt](Component* c) { c->OnPhysicsTick(dt); });
}

void Scene::Tick(float dt) {
    // Held over the pauses too: a component destroyed at once during the pass stays readable.
    BusyScope busy(*this);
    _ticking = true;
    Dispatch(_tickers, "OnTick", [dt](Component* c) { c->OnTick(dt); });
    // Has to be cleared before the changes are applied; otherwise ListTicker would append each one
    // to _tickChanges again and the loop below would never end.
    _ticking = false;
    for (size_t i = 0; i < _tickChanges.size(); ++i)
        ListTicker(_tickChanges[i]);
    _tickChanges.clear();
}

// Makes the list match the component's current pause state, so repeated requests for one component
// are harmless. During the pass it only records the request, because an insert or erase would
// shift the indices Dispatch is using.
void Scene::ListTicker(Component* c) {
    if (_ticking) {
        _tickChanges.push_back(c);
        return;
    }
    const auto before = [](const Component* t, uint32_t order) { return t->_tickOrder < order; };
    // Finds the component's own entry or the place where it belongs. With orders 1, 2, 4 listed,
    // resuming order 3 stops at 4 and inserts before it, giving 1, 2, 3, 4; pausing order 2 stops
    // on its own entry and erases it.
    const auto it = std::lower_bound(_tickers.begin(), _tickers.end(), c->_tickOrder, before);
    const bool listed = it != _tickers.end() && *it == c;
    if (c->_ticksPaused || c->_dead) {
        if (listed) _tickers.erase(it);
    } else if (!listed) {
        _tickers.insert(it, c);
    }
}

void Scene::LateTick(float dt) {
    Dispatch(_lateTickers, "OnLateTick", [dt](Component* c) { c->OnLateTick(dt); });
}

void Scene::CollectSubtree(SceneObject* o, std::vector<SceneObject*>& out) {
    if (o->_collected) return; // already taken with an ancestor listed earlier
    o->_collected = true;
    out.push_back(o);
    for (SceneObject* child : o->_children) CollectSubtree(child, out);
}

// Two marks for two audiences: _dead is what the scene's lists and passes test, while MarkDead
// empties the Refs. The memory stays until the caller releases it.
void Scene::KillComponent(Component* c) {
    c->_dead = true;
    c->_startQueued = false;
    c->MarkDead();
}

void Scene::EndOfFrame() {
    // Work still queued after 16 passes stays queued for the next call.
    BusyScope busy(*this);
    // OnDestroy may destroy more; keep going until nothing is left (bounded, against cycles).
    for (int pass = 0; pass < 16 && (!_destroyObjects.empty() || !_destroyComponents.empty()); ++pass) {
        // Components destroyed on their own.
        for (size_t i = 0; i < _destroyComponents.size(); ++i) {
            Component* c = _destroyComponents[i];
            // An earlier hook in this loop may have destroyed the component's object at once. The
            // busy scope keeps that memory readable, so the flag can be tested.
            if (c->_dead) continue;
            DisableHook(c);
            _routines.StopAll(*c);
            if (c->_woken) Component::Call(c, "OnDestroy", [c] { c->OnDestroy(); });
            KillComponent(c);
            auto& list = c->_object->_components;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end()) {
                std::unique_ptr<Component> owned = std::move(*it);
                list.erase(it);
                if (c->_hooks & kHookOverlap) {
                    std::erase(c->_object->_overlapHearers, c);
                    ++_overlapHearersRevision;
                }
                // Freed after the lists are swept below, so no pointer to it survives.
                _components.erase(std::find(_components.begin(), _components.end(), c));
                std::erase(_tickers, c);
                std::erase(_lateTickers, c);
                std::erase(_physicsTickers, c);
                std::erase(_pendingStart, c);
                owned.reset();
            }
        }
        _destroyComponents.clear();

        // Whole objects: disable every component of the subtree, then destroy them, then free.
        if (!_destroyObjects.empty()) {
            std::vector<SceneObject*> batch;
            // Swapped out so that an OnDestroy which queues more objects fills a fresh list,
            // handled by the next pass. As this function is busy, DestroyBatch sends the batch to
            // the graveyard.
            batch.swap(_destroyObjects);
            DestroyBatch(batch);
        }
    }
    SweepObjects();
}

void Scene::SweepObjects() {
    if (_deadObjects == 0) return;
    std::erase(_objects, nullptr);
    // Closing the gaps moves later objects down: with slot 1 of 0 to 3 empty, the object from slot
    // 3 ends up in slot 2. A stale _slot would make DestroyBatch release the wrong object.
    for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->_slot = i;
    _deadObjects = 0;
}

void Scene::DestroyImmediate(SceneObject* object) {
    if (!object || !object->IsAlive()) return;
    if (object->_scene != this) throw InvalidOperationException(WrongScene("DestroyImmediate", object->Path()));
    std::erase(_destroyObjects, object);
    object->_destroying = true;
    std::vector<SceneObject*> batch{object};
    DestroyBatch(batch);
    // While busy, the empty slots stay for a later sweep, since DestroyBatch has set
    // _sweepPending.
    if (_busy == 0) SweepObjects();
}

void Scene::SweepLists() {
    auto dead = [](Component* c) { return c->_dead; };
    std::erase_if(_components, dead);
    std::erase_if(_tickers, dead);
    std::erase_if(_lateTickers, dead);
    std::erase_if(_physicsTickers, dead);
    std::erase_if(_pendingStart, dead);
    std::erase_if(_destroyComponents, dead);
}

void Scene::FreeDestroyed() {
    _sweepPending = false;
    // Comes before the graveyard is cleared, because the sweep reads _dead through the very
    // pointers whose memory goes next.
    SweepLists();
    _graveyard.clear();
    SweepObjects();
}

void Scene::DestroyBatch(std::vector<SceneObject*>& batch) {
    // A local list, not a member buffer: OnDestroy may destroy more objects at once, re-entering here.
    std::vector<SceneObject*> subtree;
    for (SceneObject* o : batch)
        if (o->IsAlive()) CollectSubtree(o, subtree);
    // Disables the whole subtree before any OnDestroy runs. The active flag drops first, so
    // OnDisable already sees its object as inactive; objects that were inactive get no OnDisable.
    for (SceneObject* o : subtree) {
        o->_destroying = true;
        if (o->_activeInHierarchy) {
            o->_activeInHierarchy = false;
            for (size_t i = 0; i < o->_components.size(); ++i)
                if (Component* c = o->_components[i].get(); !c->_dead) DisableHook(c);
        }
        for (auto& c : o->_components) _routines.StopAll(*c);
    }
    // A separate pass from the killing below, so an OnDestroy can still reach the rest of the
    // subtree through Refs. Components that never woke are skipped.
    for (SceneObject* o : subtree)
        for (auto& c : o->_components)
            if (!c->_dead && c->_woken) Component::Call(c.get(), "OnDestroy", [p = c.get()] { p->OnDestroy(); });
    for (SceneObject* o : subtree) {
        for (auto& c : o->_components) KillComponent(c.get());
        o->MarkDead();
    }
    // Detach each subtree's top from a parent that stays.
    for (SceneObject* o : subtree) {
        // _collected tells a parent that goes in a batch from one that stays. Links inside the
        // subtree are left alone, as both ends go together.
        if (o->_parent && !o->_parent->_collected) std::erase(o->_parent->_children, o);
        if (!o->_parent) RemoveRoot(o);
    }
    if (_busy > 0) {
        // Someone up the stack is iterating the lists or the objects: keep lengths and memory.
        for (SceneObject* o : subtree) {
            // Moving the pointer out leaves a null slot, so _objects keeps its length and the
            // other slots stay valid. _deadObjects keeps ObjectCount right: 10 slots with 3
            // emptied count as 7.
            _graveyard.push_back(std::move(_objects[o->_slot]));
            ++_deadObjects;
        }
        _sweepPending = true;
        return;
    }
    // Sweep pointers before freeing.
    SweepLists();
    // Leaves null slots as well; DestroyImmediate closes them afterwards with SweepObjects.
    for (SceneObject* o : subtree) {
        _objects[o->_slot].reset();
        ++_deadObjects;
    }
}

} // namespace engine
