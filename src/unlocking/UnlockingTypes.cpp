/*
 * Binds each unlocking class to the string under which level data names it. Rules go into the
 * asset registry, because they are shared data assets, while everything placed on scene objects
 * goes into the component registry. Each string here equals its class name but is written out
 * separately, so renaming a class leaves stored data readable as long as its string stays the
 * same.
 */
#include "unlocking/UnlockingTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "unlocking/BoughtZoneLists.h"
#include "unlocking/BuyZoneView.h"
#include "unlocking/GraveyardAssistantPurchaseUnlock.h"
#include "unlocking/IntProgressView.h"
#include "unlocking/LocationBuyZoneUI.h"
#include "unlocking/ShopUnlockView.h"
#include "unlocking/ShopUnlocker.h"
#include "unlocking/LockedBuyZonePresenter.h"
#include "unlocking/LockedBuyZoneUI.h"
#include "unlocking/LockedBuyZoneView.h"
#include "unlocking/LockedZoneViewCamera.h"
#include "unlocking/MapZoneCamera.h"
#include "unlocking/NormalBuyZonePresenter.h"
#include "unlocking/OnBuyZoneUnlockActivator.h"
#include "unlocking/UnlockBuyZoneListener.h"
#include "unlocking/UnlockRule.h"
#include "unlocking/UnlockRuleProgress.h"
#include "unlocking/UnlockRuleView.h"
#include "unlocking/UnlockZoneRule.h"
#include "unlocking/UnlockableMapZone.h"
#include "unlocking/UnlockableMapZoneList.h"
#include "unlocking/UnlockableReference.h"

void RegisterUnlockingTypes(engine::ComponentRegistry& c, engine::AssetRegistry& a) {
    // The rule classes differ only in their overrides, so the registered name in the data decides
    // the behaviour. AlwaysUnlockRule gives 0 for both progress and target, so CanUnlock is 0 >= 0
    // and holds with no counter, where a plain UnlockRule without one throws.
    a.Register<UnlockRule>("UnlockRule");
    a.Register<AlwaysUnlockRule>("AlwaysUnlockRule");
    a.Register<RewardedUnlockRule>("RewardedUnlockRule");

    // Abstract: named by references and messages, never made from data.
    c.Register<UnlockableObject>("UnlockableObject");
    c.Register<BuyZonePresenter>("BuyZonePresenter");

    c.Register<NormalBuyZonePresenter>("NormalBuyZonePresenter");
    c.Register<LockedBuyZonePresenter>("LockedBuyZonePresenter");
    c.Register<BuyZoneView>("BuyZoneView");
    c.Register<NormalBuyZoneView>("NormalBuyZoneView");
    c.Register<LockedBuyZoneView>("LockedBuyZoneView");
    c.Register<LockedBuyZoneUI>("LockedBuyZoneUI");
    c.Register<LocationBuyZoneUI>("LocationBuyZoneUI");
    c.Register<UnlockZoneRule>("UnlockZoneRule");

    c.Register<UnlockRuleView>("UnlockRuleView");
    c.Register<IntProgressView>("IntProgressView");
    c.Register<UnlockRuleProgress>("UnlockRuleProgress");

    // UnlockableReference, UnlockableMapZone, UnlockableMapZoneList and UnlockBuyZoneListener are
    // concrete forms of the UnlockableObject registered above, reached through its virtual Unlock.
    c.Register<UnlockableReference>("UnlockableReference");
    c.Register<UnlockableMapZone>("UnlockableMapZone");
    c.Register<UnlockableMapZoneList>("UnlockableMapZoneList");
    c.Register<UnlockBuyZoneListener>("UnlockBuyZoneListener");
    c.Register<OnBuyZoneUnlockActivator>("OnBuyZoneUnlockActivator");
    c.Register<LockedZoneViewCamera>("LockedZoneViewCamera");
    c.Register<MapZoneCamera>("MapZoneCamera");
    c.Register<BoughtZoneLists>("BoughtZoneLists");
    c.Register<ShopUnlocker>("ShopUnlocker");
    c.Register<ShopUnlockView>("ShopUnlockView");
    c.Register<GraveyardAssistantPurchaseUnlock>("GraveyardAssistantPurchaseUnlock");
}
