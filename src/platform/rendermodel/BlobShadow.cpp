/*
 * Keeps each blob in its world's list while it is enabled, and stops the meshes at and below it
 * from casting shadows.
 */
#include "platform/rendermodel/BlobShadow.h"

#include "platform/rendermodel/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace engine {

void BlobShadow::OnStart() {
    for (MeshRenderer* r : object().GetComponentsInChildren<MeshRenderer>(true)) r->SetCastShadows(false);
}

void BlobShadow::OnEnable() { _enabled.Join(scene().context(), this); }
void BlobShadow::OnDisable() { _enabled.Leave(); }

} // namespace engine
