/*
 * Fills two registries, one for assets and one for components, so that a type name found in level
 * data leads to a C++ class. Each name is a string literal independent of the class name, so
 * renaming a class in code leaves existing data readable as long as the literal stays the same.
 * Changing a literal cuts off the data that uses it. A new type of this module needs its own line
 * here to be known by name.
 */
#include "stacks/StacksTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "stacks/GridStackHolders.h"
#include "stacks/IconByStackable.h"
#include "stacks/Items.h"
#include "stacks/RowStackHolders.h"
#include "stacks/StackHolder.h"
#include "stacks/StackPose.h"
#include "stacks/StackInteractableZones.h"
#include "stacks/StackItemsMerger.h"
#include "stacks/StackPresenter.h"
#include "stacks/StackPresenterTrigger.h"
#include "stacks/StackUIView.h"
#include "stacks/StackableTypes.h"
#include "stacks/WorldZone.h"

void RegisterStacksTypes(engine::ComponentRegistry& c, engine::AssetRegistry& a) {
    // These two go to the asset registry; StackableTypes, for one, derives from engine::Asset and
    // is shared by the stacks that name it, not attached to an object.
    a.Register<StackableTypes>("StackableTypes");
    a.Register<IconByStackable>("IconByStackable");

    // Stackable is followed by a component named after each item kind except Dollar, which has
    // none in this list.
    c.Register<Stackable>("Stackable");
    c.Register<Flower>("Flower");
    c.Register<Wood>("Wood");
    c.Register<Stone>("Stone");
    c.Register<Bouquet>("Bouquet");
    c.Register<Tombstone>("Tombstone");
    c.Register<UpgradedBouquet>("UpgradedBouquet");
    c.Register<UpgradedTombstone>("UpgradedTombstone");
    c.Register<Coffin>("Coffin");
    c.Register<FlowerCoffin>("FlowerCoffin");
    c.Register<DeadBody>("DeadBody");
    c.Register<Urn>("Urn");

    c.Register<StackPresenter>("StackPresenter");
    c.Register<PlayerStackPresenter>("PlayerStackPresenter");
    c.Register<StackPresenterTrigger>("StackPresenterTrigger");
    c.Register<PlayerStackPresenterTrigger>("PlayerStackPresenterTrigger");
    c.Register<StackUIView>("StackUIView");
    c.Register<StackItemsMerger>("StackItemsMerger");
    c.Register<CoffinBodyMerger>("CoffinBodyMerger");
    c.Register<CoffinBouquetMerger>("CoffinBouquetMerger");

    c.Register<StackView>("StackView");
    c.Register<StackHolder>("StackHolder");
    c.Register<StackPose>("StackPose");
    c.Register<BoxStackHolder>("BoxStackHolder");
    c.Register<CircleStackHolder>("CircleStackHolder");
    c.Register<HorizontalStackHolder>("HorizontalStackHolder");
    c.Register<MoneyStackHolder>("MoneyStackHolder");
    // The spelling is part of the data key: correcting the literal would stop level data that uses
    // this name from finding the type.
    c.Register<ReverceStackHolder>("ReverceStackHolder");
    c.Register<SingleLayerStackHolder>("SingleLayerStackHolder");
    c.Register<TransformListStackHolder>("TransformListStackHolder");

    c.Register<StackInteractableZoneBase>("StackInteractableZoneBase");
    c.Register<TimerStackInteractableZone>("TimerStackInteractableZone");
    c.Register<ClickStackInteractableZone>("ClickStackInteractableZone");
    c.Register<StackInteractableZoneView>("StackInteractableZoneView");

    c.Register<WorldZone>("WorldZone");
    c.Register<SquareZone>("SquareZone");
}
