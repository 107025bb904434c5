/*
 * Supplies the shop's queues as candidates, reached through the customer's references, and orders
 * a new purchase list on leaving a joined queue.
 */
#include "customers/JoinShopQueue.h"

#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/ShopQueues.h"

const std::vector<engine::Ref<CustomerQueue>>& JoinShopQueue::Queues() {
    // Static because a reference to it is returned.
    static const std::vector<engine::Ref<CustomerQueue>> kNone;
    Customer* self = Parent();
    CharacterReferences* references = self ? self->References() : nullptr;
    ShopQueues* shop = references ? references->ShopQueues() : nullptr;
    return shop ? shop->Queues() : kNone;
}

void JoinShopQueue::Disable() {
    if (Customer* self = Parent()) self->CreateNewPurchaseList();
}
