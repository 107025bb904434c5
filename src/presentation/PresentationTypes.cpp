/*
 * Enters the stack, timer, bubble, canvas and image components in the component registry, each
 * under a string spelled like its class. The strings are separate from the class names, so
 * renaming a class here leaves its key as it was.
 */
#include "presentation/PresentationTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "presentation/EmptyStackUI.h"
#include "presentation/NeedBubble.h"
#include "presentation/SlicedFilledImage.h"
#include "presentation/StackCountView.h"
#include "presentation/StackMaxView.h"
#include "presentation/StackCountBadge.h"
#include "presentation/StackRefusalShake.h"
#include "presentation/StackSquash.h"
#include "presentation/TimerView.h"
#include "presentation/WorldCanvasCameraSetup.h"

void RegisterPresentationTypes(engine::ComponentRegistry& components, engine::AssetRegistry& /*assets*/) {
    components.Register<StackCountView>("StackCountView");
    // Derives from StackCountView and shares its header. It has its own key because data picks the
    // count-only format by choosing this type.
    components.Register<StackCountWithoutCapacityView>("StackCountWithoutCapacityView");
    components.Register<StackMaxView>("StackMaxView");
    components.Register<StackRefusalShake>("StackRefusalShake");
    components.Register<StackSquash>("StackSquash");
    components.Register<StackCountBadge>("StackCountBadge");
    components.Register<EmptyStackUI>("EmptyStackUI");
    components.Register<TimerView>("TimerView");
    components.Register<NeedBubble>("NeedBubble");
    components.Register<WorldCanvasCameraSetup>("WorldCanvasCameraSetup");
    components.Register<SlicedFilledImage>("SlicedFilledImage");
}
