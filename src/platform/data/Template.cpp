/*
 * Builds a template's object tree with a SceneBuilder, either as a trial that is aborted once it
 * has shown whether the root carries an accepted component, or as a real copy that is released
 * into the scene. Both paths add, build and bind references in that order, and abort the builder
 * before an exception leaves. The trial's outcome is kept on the TemplateFile, so later checks can
 * skip the build.
 */
#include "platform/data/Template.h"

#include "platform/data/Resources.h"
#include "platform/data/SceneBuilder.h"
#include "platform/scene/Scene.h"

namespace engine {

bool CheckTemplate(const TemplateFile& file, const std::type_info& type, bool (*accepts)(Component*), Scene& scene) {
    // Being checked further up (a template whose fields name itself): that check has the answer.
    if (file._check == TemplateFile::Check::Running) return true;
    const std::type_index key(type);
    // The file has already built once without throwing, so only a type not asked about before
    // needs another build.
    if (file._check == TemplateFile::Check::Passed) {
        if (!accepts) return true;
        if (auto it = file._rootHas.find(key); it != file._rootHas.end()) return it->second;
    }
    const TemplateFile::Check before = file._check;
    file._check = TemplateFile::Check::Running;
    SceneBuilder builder(file.resources(), scene);
    try {
        builder.AddTemplate(file, nullptr);
        builder.Build();
        builder.BindReferences();
    } catch (...) {
        // Left at Running, the file would make every later check return true without building it.
        file._check = before;
        builder.Abort();
        throw;
    }
    const bool has = !accepts || detail::FindRootComponent(*builder.roots().front(), accepts) != nullptr;
    builder.Abort();
    // Passed means that the file builds; a root without the wanted component is remembered
    // separately, as false for that type.
    file._check = TemplateFile::Check::Passed;
    if (accepts) file._rootHas[key] = has;
    return has;
}

namespace detail {

SceneObject* InstantiateTemplate(const TemplateFile& file, SceneObject* parent, const glm::vec3* position,
                                 const glm::quat* rotation) {
    Scene* scene = parent ? &parent->scene() : Scene::Current();
    if (!scene) throw InvalidOperationException("There is no scene to instantiate '" + file.name() + "' in");
    SceneBuilder builder(file.resources(), *scene);
    try {
        builder.AddTemplate(file, parent);
        builder.Build();
        builder.BindReferences();
    } catch (...) {
        builder.Abort();
        throw;
    }
    SceneObject* root = builder.roots().front();
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
    builder.Release();
    return root;
}

const std::string& TemplateName(const TemplateFile& file) { return file.name(); }

Component* FindRootComponent(SceneObject& root, bool (*accepts)(Component*)) {
    for (const auto& c : root.components())
        if (accepts(c.get())) return c.get();
    return nullptr;
}

} // namespace detail
} // namespace engine
