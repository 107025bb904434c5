#pragma once
// Joining one of the shop's queues. Leaving it (for a desk) rebuilds the customer's order from the
// bodies it carries, so the desk shows what the customer really brought.

#include "customers/JoinQueue.h"

class JoinShopQueue : public JoinQueue {
protected:
    const std::vector<engine::Ref<CustomerQueue>>& Queues() override;
    IntentionType JoinQueueIntention() const override { return IntentionType::GoToShop; }
    void Disable() override;
};
