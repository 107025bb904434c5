#include "ai/AiTypes.h"

#include "ai/CharacterReferences.h"
#include "platform/data/ComponentRegistry.h"

void RegisterAiTypes(engine::ComponentRegistry& components, engine::AssetRegistry& /*assets*/) {
    components.Register<CharacterReferences>("CharacterReferences");
}
