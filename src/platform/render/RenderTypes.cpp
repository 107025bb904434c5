/*
 * Registers the mesh and light component classes under their level-data names; the asset registry
 * argument is accepted but not touched.
 */
#include "platform/render/RenderTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"

void RegisterRenderTypes(engine::ComponentRegistry& components, engine::AssetRegistry& /*assets*/) {
    components.Register<engine::MeshRenderer>("MeshRenderer");
    components.Register<engine::DirectionalLight>("DirectionalLight");
}
