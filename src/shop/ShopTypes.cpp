/*
 * Makes the shop's catalogue asset and its components known to the engine's registries by name.
 * The names are separate strings, so renaming a class does not change the name it is registered
 * under.
 */
#include "shop/ShopTypes.h"

#include "platform/data/ComponentRegistry.h"
#include "shop/AssistantItemView.h"
#include "shop/AssistantPurchasePresenter.h"
#include "shop/AssistantPurchaseView.h"
#include "shop/AssistantShop.h"
#include "shop/AssistantShopData.h"
#include "shop/CostButtonView.h"

void RegisterShopTypes(engine::ComponentRegistry& c, engine::AssetRegistry& a) {
    a.Register<AssistantShopData>("AssistantShopData");

    c.Register<CostButtonView>("CostButtonView");
    c.Register<AssistantItemView>("AssistantItemView");
    c.Register<AssistantPurchaseView>("AssistantPurchaseView");
    c.Register<AssistantPurchasePresenter>("AssistantPurchasePresenter");
    c.Register<AssistantShop>("AssistantShop");
}
