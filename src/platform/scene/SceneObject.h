#pragma once
// A node of the scene: name, layer, active flag, one Transform, children and an ordered list of
// components. Created and destroyed through Scene; owned by it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace engine {

class Component;
class Scene;

class SceneObject : public Object {
public:
    ~SceneObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int layer() const { return _layer; }
    void SetLayer(int layer) {
        if (_layer == layer) return;
        _layer = layer;
        _transform.TellWatchers();
    }
    // Free-form tag for level data and lookups.
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // An object under construction (by a loader or Instantiate) counts as inactive until released,
    // so its components wake together, with every field in place.
    void HoldActivation();
    void ReleaseActivation();

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene& scene() const { return *_scene; }

    SceneObject* parent() const { return _parent; }
    const std::vector<SceneObject*>& children() const { return _children; }
    SceneObject* root();
    // Reparent; by default the world pose is kept. nullptr makes it a root.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index); // -1: last
    // Descendant by slash-separated path of names ("Belt/Start"); nullptr if none.
    SceneObject* Find(std::string_view path) const;
    // "Root/Child/Grandchild".
    std::string Path() const;
    // Queued for destruction, by itself or with an ancestor (or already gone): lookups skip it.
    bool IsDestroying() const;

    template <class T, class... Args> T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component, uint8_t hookMask);

    template <class T> T* GetComponent() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    // Self first, then children depth-first; inactive children only with includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    // Its components that override an overlap hook, in component order: the physics world hands
    // reports to these alone and passes over objects with none.
    const std::vector<Component*>& overlapHearers() const { return _overlapHearers; }

private:
    friend class Scene;
    SceneObject(Scene& scene, std::string name);

    void Propagate();   // recompute activeInHierarchy for this subtree and run the hooks
    void Activate();
    void Deactivate();
    bool ParentActive() const;

    Scene* _scene;
    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _held = false;
    bool _destroying = false;
    bool _persistent = false;
    bool _collected = false; // taken into a destruction batch
    size_t _slot = 0; // index in the scene's object table
    std::vector<Component*> _overlapHearers;
    Transform _transform;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace engine

#include "platform/scene/Component.h"

namespace engine {

inline Transform& Component::transform() const { return _object->transform(); }
inline bool Component::isActiveAndEnabled() const {
    return _enabled && _object->activeInHierarchy() && !_dead;
}

template <class T, class... Args> T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...), HookMaskOf<T>()));
}

template <class T> T* SceneObject::GetComponent() const {
    for (const auto& c : _components) {
        if (c->_dead) continue;
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T> void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components)
        if (!c->_dead)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (T* t = GetComponent<T>()) return t;
    for (SceneObject* child : _children) {
        if (!includeInactive && !child->_activeSelf) continue;
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T> void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    GetComponents<T>(out);
    for (SceneObject* child : _children) {
        if (!includeInactive && !child->_activeSelf) continue;
        child->GetComponentsInChildren<T>(out, includeInactive);
    }
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(out, includeInactive);
    return out;
}

template <class T> T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->_parent)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

} // namespace engine
