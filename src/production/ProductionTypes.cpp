/*
 * Fills the component registry with the production classes, pairing each C++ type with the string
 * by which data refers to it. The strings are the contract with that data: a class may be renamed
 * freely as long as its string stays as it is. The abstract bases are entered beside their
 * concrete classes, so that a reference can name the base while the object behind it is one of the
 * derived types.
 */
#include "production/ProductionTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "production/Belt.h"
#include "production/BushStackFill.h"
#include "production/ClickStackableProducer.h"
#include "production/Conveyor.h"
#include "production/ConveyorInputInteractable.h"
#include "production/ConveyorList.h"
#include "production/ConveyorOutputInteractable.h"
#include "production/ConveyorTransformedEffects.h"
#include "production/GraveDiggingTimer.h"
#include "production/Interactions.h"
#include "production/LocationContainerInputInteractable.h"
#include "production/LocationItemsContainer.h"
#include "production/LocationSterilizer.h"
#include "production/SingleTypeRandomStackableProvider.h"
#include "production/StackableTransformation.h"
#include "production/TimerStackableProducer.h"
#include "production/TrashBox.h"
#include "production/TrashBoxInteractable.h"
#include "production/StackableProducerUnlocker.h"

void RegisterProductionTypes(engine::ComponentRegistry& c, engine::AssetRegistry& /*assets*/) {
    // Abstract: named by references ("@Tree:SingleTypeStackableProvider"), never made from data.
    c.Register<StackableProvider>("StackableProvider");
    // Abstract as well: Type, InstantiateStackable and GetStackable are all still pure here.
    // SingleTypeRandomStackableProvider implements the three.
    c.Register<SingleTypeStackableProvider>("SingleTypeStackableProvider");
    c.Register<SingleTypeRandomStackableProvider>("SingleTypeRandomStackableProvider");
    // Its provider field refers to SingleTypeStackableProvider, so a concrete provider derived
    // from that base fits it.
    c.Register<TimerStackableProducer>("TimerStackableProducer");
    c.Register<ClickStackableProducer>("ClickStackableProducer");
    c.Register<StackableProducerUnlocker>("StackableProducerUnlocker");

    // The box and its floor zone are separate components; the zone reaches the box through its
    // _trashBox field.
    c.Register<TrashBox>("TrashBox");
    c.Register<TrashBoxInteractable>("TrashBoxInteractable");

    c.Register<Conveyor>("Conveyor");
    // Abstract too, with Type and Transform left pure. FixedTransformation and
    // DeadBodyTransformation are the concrete forms.
    c.Register<StackableTransformation>("StackableTransformation");
    c.Register<FixedTransformation>("FixedTransformation");
    c.Register<DeadBodyTransformation>("DeadBodyTransformation");
    c.Register<ConveyorInputInteractable>("ConveyorInputInteractable");
    c.Register<ConveyorOutputInteractable>("ConveyorOutputInteractable");
    c.Register<ConveyorList>("ConveyorList");
    c.Register<ConveyorTransformedEffects>("ConveyorTransformedEffects");
    c.Register<Belt>("Belt");

    c.Register<Interactions>("Interactions");
    c.Register<Tree>("Tree");
    c.Register<Rock>("Rock");
    c.Register<Bush>("Bush");
    c.Register<BushStackFill>("BushStackFill");
    // LocationSterilizer fills this container when the player enters its location, and
    // LocationContainerInputInteractable refers to it as the place to collect from.
    c.Register<LocationItemsContainer>("LocationItemsContainer");
    c.Register<LocationContainerInputInteractable>("LocationContainerInputInteractable");
    c.Register<LocationSterilizer>("LocationSterilizer");
    c.Register<GraveDiggingTimer>("GraveDiggingTimer");
}
