/*
 * Enters the shop's data asset and its scene components in two registries, each class under a
 * string equal to its class name. The class and its string are separate, so renaming one leaves
 * the other as it was.
 */
#include "shop/ShopTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "shop/AssistantItemView.h"
#include "shop/AssistantPurchasePresenter.h"
#include "shop/AssistantPurchaseView.h"
#include "shop/AssistantShop.h"
#include "shop/AssistantShopData.h"
#include "shop/CanvasShopPresenter.h"
#include "shop/CostButtonView.h"
#include "shop/MenuView.h"
#include "shop/ModificationPresenters.h"
#include "shop/ModificationView.h"
#include "shop/ShopPresenter.h"
#include "shop/ShopZone.h"
#include "shop/TabButton.h"
#include "shop/TabButtonList.h"
#include "shop/TabFocus.h"

void RegisterShopTypes(engine::ComponentRegistry& c, engine::AssetRegistry& a) {
    // The only asset here, so it goes to the asset registry; everything below is a component.
    a.Register<AssistantShopData>("AssistantShopData");

    c.Register<CostButtonView>("CostButtonView");
    c.Register<AssistantItemView>("AssistantItemView");
    c.Register<AssistantPurchaseView>("AssistantPurchaseView");
    c.Register<AssistantPurchasePresenter>("AssistantPurchasePresenter");
    c.Register<AssistantShop>("AssistantShop");

    c.Register<ModificationView>("ModificationView");
    // Each concrete modification presenter has its own entry, so a further one needs its own line
    // here.
    c.Register<PlayerSpeedModificationPresenter>("PlayerSpeedModificationPresenter");
    c.Register<PlayerStackCapacityModificationPresenter>("PlayerStackCapacityModificationPresenter");
    c.Register<AssistantSpeedRateModificationPresenter>("AssistantSpeedRateModificationPresenter");
    c.Register<AssistantStackCapacityModificationPresenter>("AssistantStackCapacityModificationPresenter");
    c.Register<ShopZone>("ShopZone");
    c.Register<MenuView>("MenuView");
    c.Register<ShopPresenter>("ShopPresenter");
    c.Register<CanvasShopPresenter>("CanvasShopPresenter");
    // These three work together: the list holds the tabs and moves the underline, and TabFocus
    // slides the underline into place.
    c.Register<TabButton>("TabButton");
    c.Register<TabButtonList>("TabButtonList");
    c.Register<TabFocus>("TabFocus");
}
