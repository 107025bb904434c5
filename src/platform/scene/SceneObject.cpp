/*
 * Keeps the tree of scene objects and turns changes of flags or parent into activation hooks on
 * components. SetActive, HoldActivation, ReleaseActivation and SetParent change one input each,
 * then call Propagate, which compares the wanted state with the stored _activeInHierarchy and, if
 * they differ, walks the subtree through Activate or Deactivate. Scene runs the hooks, and these
 * may change the tree in mid-walk, so the walks go by index and check the state again as they
 * proceed.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/base/Errors.h"
#include "platform/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() = default;

// An ancestor's flag counts as well, so a child whose own flag is still clear already answers
// true.
bool SceneObject::IsDestroying() const {
    for (const SceneObject* o = this; o; o = o->_parent)
        if (o->_destroying || !o->IsAlive()) return true;
    return false;
}

bool SceneObject::ParentActive() const { return !_parent || _parent->_activeInHierarchy; }

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || _destroying) return;
    _activeSelf = active;
    Propagate();
}

void SceneObject::HoldActivation() {
    if (_held) return;
    _held = true;
    Propagate();
}

void SceneObject::ReleaseActivation() {
    if (!_held) return;
    _held = false;
    Propagate();
}

void SceneObject::Propagate() {
    const bool should = _activeSelf && !_held && ParentActive() && !_destroying;
    // No difference means no hooks. Setting a child active under an inactive parent stops here;
    // the parent's own Activate picks the child up later through its _activeSelf.
    if (should == _activeInHierarchy) return;
    Scene::BusyScope busy(*_scene); // a hook may destroy this very object at once
    if (should)
        Activate();
    else
        Deactivate();
}

void SceneObject::Activate() {
    // Set before the hooks run: if one calls SetActive(false), Propagate then sees a difference
    // and runs Deactivate, which clears the flag and so ends both loops.
    _activeInHierarchy = true;
    // Index loop: a hook may add components; AddComponent wakes those itself.
    for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
        Component* c = _components[i].get();
        if (c->_dead || c->_destroying) continue;
        // Waking is for a component's first activation; one already woken gets only the enable
        // hook, and only while it is enabled.
        if (!c->_woken)
            _scene->WakeAndEnable(c);
        else if (c->_enabled)
            _scene->EnableHook(c);
    }
    for (size_t i = 0; i < _children.size() && _activeInHierarchy; ++i) {
        SceneObject* child = _children[i];
        // A child that is held or switched off keeps its whole branch asleep, since the walk
        // doesn't go below it. One that a hook has already activated is passed over.
        if (child->_activeSelf && !child->_held && !child->_activeInHierarchy && !child->_destroying) child->Activate();
    }
}

void SceneObject::Deactivate() {
    _activeInHierarchy = false;
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->_dead) continue;
        _scene->DisableHook(c);
        _scene->_routines.StopAll(*c);
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        SceneObject* child = _children[i];
        if (child->_activeInHierarchy) child->Deactivate();
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == _parent) return;
    for (SceneObject* p = parent; p; p = p->_parent)
        if (p == this) return; // refusing a cycle keeps the tree a tree
    // Read before relinking, as afterwards the same calls would give the pose under the new
    // parent.
    const glm::vec3 pos = _transform.position();
    const glm::quat rot = _transform.rotation();
    const glm::vec3 scale = _transform.lossyScale();
    if (_parent)
        std::erase(_parent->_children, this);
    else
        _scene->RemoveRoot(this);
    _parent = parent;
    if (_parent)
        _parent->_children.push_back(this);
    else
        _scene->AddRoot(this);
    _transform.Changed(); // a new chain above: the cached world pose of the whole subtree is stale
    if (keepWorld) {
        _transform.SetPosition(pos);
        _transform.SetRotation(rot);
        // World scale 2 under a parent of scale 4 gives local 0.5. An axis where the parent's
        // scale is 0 can't be divided, so it takes the world value as it is.
        const glm::vec3 parentScale = _parent ? _parent->_transform.lossyScale() : glm::vec3(1.f);
        glm::vec3 local = scale;
        for (int i = 0; i < 3; ++i)
            if (parentScale[i] != 0.f) local[i] = scale[i] / parentScale[i];
        _transform.SetLocalScale(local);
    }
    // Comes last so that hooks run by the move see the final parent and pose.
    Propagate();
}

int SceneObject::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    std::erase(list, this);
    // The index counts positions after the removal: in [A, B, C], moving A to 2 leaves [B, C] and
    // gives [B, C, A]. Anything negative or too large means last.
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, this);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* node = this;
    // "Belt/Start" looks for "Belt" among the children, then "Start" below it. An empty path gives
    // this object itself. The first child that matches is followed for good: a later sibling of
    // the same name isn't tried if the rest of the path fails.
    while (!path.empty() && node) {
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (SceneObject* child : node->_children)
            if (!child->_destroying && child->_name == head) {
                next = child;
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(node);
}

std::string SceneObject::Path() const {
    if (!_parent) return _name;
    return _parent->Path() + "/" + _name;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component, uint8_t hookMask) {
    if (IsDestroying())
        throw InvalidOperationException("AddComponent<" + errors::TypeName(typeid(*component)) + "> on '" + Path() +
                                        "', which is being destroyed: the component would never run. Check "
                                        "IsDestroying() (or the Ref you hold) before adding to it");
    Component* c = component.get();
    // Set before Register and the wake below, so the owner can already be reached when the first
    // hook runs.
    c->_object = this;
    _components.push_back(std::move(component));
    _scene->Register(c, hookMask);
    // On an inactive object the component stays unwoken until Activate comes to it.
    if (_activeInHierarchy) {
        Scene::BusyScope busy(*_scene);
        _scene->WakeAndEnable(c);
    }
    return c;
}

} // namespace engine
