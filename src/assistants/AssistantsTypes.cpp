#include "ai/AssistantsTypes.h"

#include "ai/Assistant.h"
#include "ai/AssistantTransitions.h"
#include "ai/AssistantsContainer.h"
#include "ai/DeliverResourcesState.h"
#include "ai/DigGravesState.h"
#include "ai/IdleState.h"
#include "ai/TakeItemsFromConveyorsState.h"
#include "ai/TakeItemsFromCustomersState.h"
#include "ai/UpdateAssistantAnimation.h"
#include "ai/AIMovement.h"
#include "customers/CashDesk.h"
#include "graveyard/Grave.h"
#include "graveyard/Gravedigger.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "production/Conveyor.h"
#include "stacks/StackPresenter.h"

void RegisterAssistantsTypes(engine::ComponentRegistry& c, engine::AssetRegistry& /*assets*/) {
    c.Register<Assistant>("Assistant");
    // Abstract: named by references, never made from data.
    c.Register<AssistantJobState>("AssistantJobState");
    c.Register<AssistantTransition>("AssistantTransition");
    c.Register<IdleState>("IdleState");
    c.Register<DeliverResourcesState>("DeliverResourcesState");
    c.Register<TakeItemsFromConveyorsState>("TakeItemsFromConveyorsState");
    c.Register<DigGravesState>("DigGravesState");
    c.Register<TakeItemsFromCustomersState>("TakeItemsFromCustomersState");
    c.Register<AllConveyorsFull>("AllConveyorsFull");
    c.Register<FoundNotFullConveyors>("FoundNotFullConveyors");
    c.Register<HasCustomersTransition>("HasCustomersTransition");
    c.Register<HasNoCustomersTransition>("HasNoCustomersTransition");
    c.Register<HasGravesToDigTransition>("HasGravesToDigTransition");
    c.Register<CrematoryNotEmptyQueueTransition>("CrematoryNotEmptyQueueTransition");
    c.Register<UpdateAssistantAnimation>("UpdateAssistantAnimation");
    c.Register<AssistantsContainer>("AssistantsContainer");
}
