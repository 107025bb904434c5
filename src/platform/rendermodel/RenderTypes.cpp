/*
 * Ties the render model's component types to their level-data names in the caller's component
 * registry.
 */
#include "platform/rendermodel/RenderTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/rendermodel/BlobShadow.h"
#include "platform/rendermodel/DirectionalLight.h"
#include "platform/rendermodel/MeshRenderer.h"
#include "platform/rendermodel/PadLight.h"

void RegisterRenderTypes(engine::ComponentRegistry& components, engine::AssetRegistry& /*assets*/) {
    // Level data refers to the types by these strings, so a string must stay as it is even if its
    // C++ type is renamed.
    components.Register<engine::MeshRenderer>("MeshRenderer");
    components.Register<engine::DirectionalLight>("DirectionalLight");
    components.Register<engine::PadLight>("PadLight");
    components.Register<engine::BlobShadow>("BlobShadow");
}
