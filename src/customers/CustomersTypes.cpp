/*
 * Binds the customer module's classes to the names they are registered under. The one function
 * fills two registries: data assets go into the asset registry first, then scene components,
 * states and transitions among them, into the component registry. Each string repeats its class
 * name exactly. No object is made here and no state is kept outside the two registries passed in.
 */
#include "customers/CustomersTypes.h"

#include "customers/CashDesk.h"
#include "customers/CashDeskInteractable.h"
#include "customers/CashDeskList.h"
#include "customers/CashDeskTombstoneInteractable.h"
#include "customers/CharacterReferences.h"
#include "customers/ChildrenIntentionSourceListener.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
#include "customers/CustomerSpawner.h"
#include "customers/CustomerTrigger.h"
#include "customers/CustomerWalkAnimation.h"
#include "customers/CustomersContent.h"
#include "customers/FinishedPurchasingTransition.h"
#include "customers/HasEmptyCashDeskTransition.h"
#include "customers/HasEmptyGraveTransition.h"
#include "customers/HumanCustomerInteractable.h"
#include "customers/IntentionTypeViewsContainer.h"
#include "customers/IntentionView.h"
#include "customers/JoinCrematoryQueue.h"
#include "customers/JoinGraveyardQueue.h"
#include "customers/JoinShopQueue.h"
#include "customers/LeaveState.h"
#include "customers/PurchaseListView.h"
#include "customers/PurchaseView.h"
#include "customers/ReviveLeaveState.h"
#include "customers/RevivedZombie.h"
#include "customers/ShopPurchaseListFactory.h"
#include "customers/ShopQueues.h"
#include "customers/StackEmptyTransition.h"
#include "customers/StackableItemView.h"
#include "customers/TakeCashDeskState.h"
#include "customers/TookAllItemsTransition.h"
#include "platform/data/ComponentRegistry.h"

// The template argument picks the class and the string its name. The compiler does not check that
// the two agree, so renaming a class leaves its old string behind until it is changed by hand.
void RegisterCustomersTypes(engine::ComponentRegistry& c, engine::AssetRegistry& a) {
    // These go through the asset registry because they are data shared by reference, not parts of
    // a scene object: IntentionTypeViewsContainer, for one, derives from engine::Asset, and an
    // IntentionView merely points at it.
    a.Register<CustomersContent>("CustomersContent");
    a.Register<IntentionTypeViewsContainer>("IntentionTypeViewsContainer");
    a.Register<StackableItemView>("StackableItemView");

    c.Register<CharacterReferences>("CharacterReferences");
    c.Register<Customer>("Customer");
    // Abstract: named by references, never made from data.
    c.Register<PurchaseListFactory>("PurchaseListFactory");
    // The base of JoinGraveyardQueue and JoinCrematoryQueue, whose Reflect calls the base's first;
    // their data therefore carries the JoinQueue fields as well as their own.
    c.Register<JoinQueue>("JoinQueue");
    c.Register<ShopPurchaseListFactory>("ShopPurchaseListFactory");
    c.Register<CustomerTrigger>("CustomerTrigger");
    c.Register<CustomerQueue>("CustomerQueue");
    c.Register<ShopQueues>("ShopQueues");
    c.Register<JoinShopQueue>("JoinShopQueue");
    c.Register<LeaveState>("LeaveState");
    c.Register<StackEmptyTransition>("StackEmptyTransition");
    c.Register<FinishedPurchasingTransition>("FinishedPurchasingTransition");
    c.Register<TookAllItemsTransition>("TookAllItemsTransition");
    c.Register<CashDesk>("CashDesk");
    c.Register<CashDeskList>("CashDeskList");
    c.Register<CashDeskInteractable>("CashDeskInteractable");
    c.Register<CashDeskTombstoneInteractable>("CashDeskTombstoneInteractable");
    c.Register<HumanCustomerInteractable>("HumanCustomerInteractable");
    c.Register<PurchaseListView>("PurchaseListView");
    c.Register<PurchaseView>("PurchaseView");
    c.Register<TakeCashDeskState>("TakeCashDeskState");
    c.Register<HasEmptyCashDeskTransition>("HasEmptyCashDeskTransition");
    c.Register<IntentionView>("IntentionView");
    c.Register<ChildrenIntentionSourceListener>("ChildrenIntentionSourceListener");
    c.Register<CustomerSpawner>("CustomerSpawner");
    c.Register<CustomerWalkAnimation>("CustomerWalkAnimation");
    c.Register<JoinGraveyardQueue>("JoinGraveyardQueue");
    c.Register<JoinCrematoryQueue>("JoinCrematoryQueue");
    c.Register<HasEmptyGraveTransition>("HasEmptyGraveTransition");
    // Declared in a header that does not bear its name, as PurchaseListFactory and JoinQueue are,
    // so an include above that looks unused may still be needed here.
    c.Register<RevivedCustomer>("RevivedCustomer");
    c.Register<RevivedZombie>("RevivedZombie");
    c.Register<ReviveLeaveState>("ReviveLeaveState");
}
