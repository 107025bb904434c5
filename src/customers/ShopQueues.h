#pragma once
// The shop's queues in front of the cash desks, in the order customers try them.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CustomerQueue;
namespace engine {
class Fields;
}

class ShopQueues : public engine::Component {
public:
    const std::vector<engine::Ref<CustomerQueue>>& Queues() const { return _queues; }
    // Some queue has room; false with no queues at all.
    bool NotFull() const;
    // Every queue is empty; true with no queues at all.
    bool Empty() const;
    // InvalidOperationException for no queue.
    void Add(CustomerQueue* queue);

    void Reflect(engine::Fields& f);

private:
    std::vector<engine::Ref<CustomerQueue>> _queues;
};
