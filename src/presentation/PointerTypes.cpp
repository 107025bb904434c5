/*
 * Ties three component classes to string keys, each spelled like its class; the asset registry is
 * part of the signature but nothing here reads it.
 */
#include "presentation/PointerTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "presentation/IntentionSourcePointer.h"
#include "presentation/PointerBehaviour.h"

void RegisterPointerTypes(engine::ComponentRegistry& components, engine::AssetRegistry& /*assets*/) {
    using namespace Source::UI::EnemyPointersUI;
    components.Register<PointerBehaviour>("PointerBehaviour");
    components.Register<ColorablePointer>("ColorablePointer");
    components.Register<IntentionSourcePointer>("IntentionSourcePointer");
}
