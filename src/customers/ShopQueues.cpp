/*
 * Answers whole-shop questions by scanning the queue references in order and stopping at the first
 * that settles the answer; a reference that resolves to nothing counts neither as room nor as
 * waiting customers.
 */
#include "customers/ShopQueues.h"

#include "customers/CustomerQueue.h"
#include "platform/base/Errors.h"
#include "platform/data/Fields.h"

bool ShopQueues::NotFull() const {
    for (const auto& q : _queues)
        if (q && q->NotFull()) return true;
    return false;
}

bool ShopQueues::Empty() const {
    for (const auto& q : _queues)
        if (q && !q->Empty()) return false;
    return true;
}

void ShopQueues::Add(CustomerQueue* queue) {
    if (!queue)
        throw engine::InvalidOperationException("ShopQueues::Add on " + Describe() + ": no queue given");
    _queues.emplace_back(queue);
}

void ShopQueues::Reflect(engine::Fields& f) { f("_queues", _queues); }
