/*
 * Enters the assistant's component types in the registry under fixed names, so that scene data can
 * refer to them. The character comes first, then the two shared bases, the job states, the
 * transitions and the work animation. A new state or transition needs its own entry here before
 * data can name it.
 */
#include "assistants/AssistantsTypes.h"

#include "ai/AIMovement.h"
#include "assistants/Assistant.h"
#include "assistants/AssistantTransitions.h"
#include "assistants/DeliverResourcesState.h"
#include "assistants/DigGravesState.h"
#include "assistants/IdleState.h"
#include "assistants/TakeItemsFromConveyorsState.h"
#include "assistants/TakeItemsFromCustomersState.h"
#include "assistants/UpdateAssistantAnimation.h"
#include "customers/CashDesk.h"
#include "graveyard/Grave.h"
#include "graveyard/Gravedigger.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "production/Conveyor.h"
#include "stacks/StackPresenter.h"

void RegisterAssistantsTypes(engine::ComponentRegistry& c, engine::AssetRegistry& /*assets*/) {
    // The string is the name the registry knows the type by. When a class is renamed, data that
    // uses the old string has to change along with it.
    c.Register<Assistant>("Assistant");
    // Abstract: named by references, never made from data.
    c.Register<AssistantJobState>("AssistantJobState");
    c.Register<AssistantTransition>("AssistantTransition");
    // IdleState and DeliverResourcesState declare no Reflect of their own, so they take their
    // fields from AssistantJobState and its base.
    c.Register<IdleState>("IdleState");
    c.Register<DeliverResourcesState>("DeliverResourcesState");
    c.Register<TakeItemsFromConveyorsState>("TakeItemsFromConveyorsState");
    c.Register<DigGravesState>("DigGravesState");
    c.Register<TakeItemsFromCustomersState>("TakeItemsFromCustomersState");
    // These six transitions add only OnTick to AssistantTransition, whose Reflect contributes the
    // assistant reference.
    c.Register<AllConveyorsFull>("AllConveyorsFull");
    c.Register<FoundNotFullConveyors>("FoundNotFullConveyors");
    c.Register<HasCustomersTransition>("HasCustomersTransition");
    c.Register<HasNoCustomersTransition>("HasNoCustomersTransition");
    c.Register<HasGravesToDigTransition>("HasGravesToDigTransition");
    c.Register<CrematoryNotEmptyQueueTransition>("CrematoryNotEmptyQueueTransition");
    c.Register<UpdateAssistantAnimation>("UpdateAssistantAnimation");
}
