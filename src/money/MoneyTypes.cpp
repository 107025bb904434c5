/*
 * Enters the money components in the component registry, each under a string equal to its class
 * name.
 */
#include "money/MoneyTypes.h"

#include "money/Dollar.h"
#include "money/DroppableDollar.h"
#include "money/MoneyCollector.h"
#include "money/MoneyGainPopup.h"
#include "money/MoneyHolder.h"
#include "money/MoneyHolderTrigger.h"
#include "money/MoneyMagnit.h"
#include "money/MoneyPayer.h"
#include "money/MoneyTriggers.h"
#include "money/MoneyView.h"
#include "money/MoneyZone.h"
#include "money/MoneyZoneUI.h"
#include "platform/data/ComponentRegistry.h"

// The strings are separate from the C++ names: after renaming a class, keep its string, or data
// that uses the old one no longer matches.
void RegisterMoneyTypes(engine::ComponentRegistry& c, engine::AssetRegistry& /*assets*/) {
    c.Register<MoneyHolder>("MoneyHolder");
    c.Register<MoneyView>("MoneyView");
    c.Register<MoneyGainPopup>("MoneyGainPopup");
    c.Register<MoneyHolderTrigger>("MoneyHolderTrigger");

    c.Register<Dollar>("Dollar");
    // The base of DroppableDollar, registered under its own name too; its declaration arrives
    // through DroppableDollar.h.
    c.Register<DropableItem>("DropableItem");
    c.Register<DroppableDollar>("DroppableDollar");
    c.Register<MoneyZone>("MoneyZone");
    c.Register<MoneyZoneUI>("MoneyZoneUI");
    c.Register<MoneyPayer>("MoneyPayer");
    c.Register<MoneyMagnit>("MoneyMagnit");
    c.Register<MoneyCollector>("MoneyCollector");
    c.Register<MoneyTrigger>("MoneyTrigger");
    c.Register<MoneyZoneTrigger>("MoneyZoneTrigger");
}
