/*
 * Ties each tutorial component class to a fixed name, one Register call per class. Steps and
 * conditions have no entry, since they are created in code while the tutorial is set up.
 */
#include "tutorial/TutorialTypes.h"

#include "unlocking/UnlockableReference.h"

#include "platform/data/ComponentRegistry.h"
#include "tutorial/MoveTutorial.h"
#include "tutorial/TutorialAnalytics.h"
#include "tutorial/TutorialCamera.h"
#include "tutorial/TutorialConveyor.h"
#include "tutorial/TutorialConveyorEventSource.h"
#include "tutorial/TutorialCrematorium.h"
#include "tutorial/TutorialCustomer.h"
#include "tutorial/TutorialGrave.h"
#include "tutorial/TutorialItemProducer.h"
#include "tutorial/TutorialObjectArrow.h"
#include "tutorial/TutorialPlayerArrow.h"
#include "tutorial/TutorialShopBehaviour.h"
#include "tutorial/TutorialShopRoot.h"

// The names are written out rather than derived from the types, so a class can be renamed without
// touching level data as long as its string stays the same.
void RegisterTutorialTypes(engine::ComponentRegistry& components, engine::AssetRegistry& /*assets*/) {
    components.Register<TutorialObjectArrow>("TutorialObjectArrow");
    components.Register<TutorialPlayerArrow>("TutorialPlayerArrow");
    components.Register<TutorialCamera>("TutorialCamera");
    components.Register<MoveTutorial>("MoveTutorial");
    components.Register<TutorialConveyorEventSource>("TutorialConveyorEventSource");
    components.Register<TutorialItemProducer>("TutorialItemProducer");
    components.Register<TutorialConveyor>("TutorialConveyor");
    components.Register<TutorialCrematorium>("TutorialCrematorium");
    components.Register<TutorialGrave>("TutorialGrave");
    components.Register<TutorialCustomer>("TutorialCustomer");
    components.Register<TutorialAnalytics>("TutorialAnalytics");
    // Registered beside the TutorialShopBehaviour derived from it; the reference in
    // TutorialShopRoot is typed to this base, so it can hold either.
    components.Register<TutorialBehaviour>("TutorialBehaviour");
    components.Register<TutorialShopBehaviour>("TutorialShopBehaviour");
    components.Register<TutorialShopRoot>("TutorialShopRoot");
}
