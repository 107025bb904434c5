#pragma once
// A handle to a template file (data/templates/<Name>.json): one object tree that Instantiate copies
// into the scene. Template<T> promises that the tree's root carries a T; the loader checks that when
// it reads the field ("template:Stations/Grave"), so Instantiate never has to.
//
//   engine::Template<Customer> _customerTemplate;      // f("_customerTemplate", _customerTemplate)
//   Customer* c = engine::Instantiate(_customerTemplate, parent, position, rotation);
//
// References inside a template point into each copy. A handle is a plain pointer to the parsed
// file, which the Resources keep for the whole run: copy it freely.

#include <string>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/Errors.h"
#include "platform/scene/SceneObject.h"

namespace engine {

class TemplateFile;

namespace detail {
// Builds a copy of `file` as a child of `parent` (a root when null), woken before it returns. With
// a position and rotation the copy is placed there in world space; without, the template root's
// own pose is taken relative to the parent. Throws DataError if the file cannot be built.
SceneObject* InstantiateTemplate(const TemplateFile& file, SceneObject* parent, const glm::vec3* position,
                                 const glm::quat* rotation);
const std::string& TemplateName(const TemplateFile& file);
Component* FindRootComponent(SceneObject& root, bool (*accepts)(Component*));
} // namespace detail

template <class T> class Template {
public:
    Template() = default;
    explicit Template(const TemplateFile* file) : _file(file) {}
    // A handle to a template of a derived type is a handle to its base.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Template(const Template<U>& other) : _file(other.file()) {}

    explicit operator bool() const { return _file != nullptr; }
    const TemplateFile* file() const { return _file; }
    // The path under data/templates, "Boot/LoadingSceneScreen"; empty for an empty handle.
    std::string name() const { return _file ? detail::TemplateName(*_file) : std::string(); }

    friend bool operator==(const Template& a, const Template& b) { return a._file == b._file; }

private:
    const TemplateFile* _file = nullptr;
};

namespace detail {
template <class T> T* InstantiateAs(const Template<T>& tpl, SceneObject* parent, const glm::vec3* position,
                                    const glm::quat* rotation) {
    if (!tpl) throw InvalidOperationException("The template you want to instantiate is empty.");
    SceneObject* root = InstantiateTemplate(*tpl.file(), parent, position, rotation);
    if constexpr (std::is_base_of_v<T, SceneObject>) {
        return root;
    } else {
        return dynamic_cast<T*>(FindRootComponent(*root, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
    }
}
} // namespace detail

// A fresh copy of the template; returns the root's T (the root object itself for SceneObject).
template <class T> T* Instantiate(const Template<T>& tpl, SceneObject* parent = nullptr) {
    return detail::InstantiateAs(tpl, parent, nullptr, nullptr);
}
template <class T>
T* Instantiate(const Template<T>& tpl, SceneObject* parent, const glm::vec3& position, const glm::quat& rotation) {
    return detail::InstantiateAs(tpl, parent, &position, &rotation);
}
template <class T> T* Instantiate(const Template<T>& tpl, const glm::vec3& position, const glm::quat& rotation) {
    return detail::InstantiateAs(tpl, nullptr, &position, &rotation);
}

} // namespace engine
