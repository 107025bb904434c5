/*
 * Learns a template's kind by building a throwaway copy under a temporary parent in the current
 * scene, which therefore has to exist.
 */
#include "production/TemplateKind.h"

#include "platform/scene/Scene.h"

namespace production {

StackableType KindOf(const engine::Template<Stackable>& tpl) {
    if (!tpl) throw engine::InvalidOperationException("The template you want to instantiate is empty.");
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) throw engine::InvalidOperationException("There is no scene to read '" + tpl.name() + "' in");
    engine::SceneObject* holder = scene->CreateObject("TemplateKindProbe");
    // Has to come before Instantiate, or the copy would be made under an active parent and could
    // wake.
    holder->HoldActivation();
    StackableType kind{};
    try {
        kind = engine::Instantiate(tpl, holder)->Type();
    } catch (...) {
        // Without this a failed copy would leave the probe object in the scene.
        scene->DestroyImmediate(holder);
        throw;
    }
    scene->DestroyImmediate(holder);
    return kind;
}

} // namespace production
