/*
 * Keeps waiting customers in one vector, head first, and derives each standing place from the
 * index in it. Enqueue and Dequeue change the vector before they raise FirstCustomerChanged, so a
 * listener that calls GetPosition or Peek already sees the new line. The pointers are not owned;
 * whoever enqueues a customer must have it removed before it dies.
 */
#include "customers/CustomerQueue.h"

#include <algorithm>
#include <string>

#include "customers/Customer.h"
#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

void CustomerQueue::OnWake() {
    // Full capacity up front: joining and leaving never allocate during play.
    _customers.reserve(static_cast<size_t>(std::max(_capacity, 0)));
}

namespace {
std::string NameOf(const Customer* customer) {
    return customer ? "'" + customer->object().name() + "'" : std::string("no customer");
}
} // namespace

void CustomerQueue::Enqueue(Customer* customer) {
    if (!NotFull())
        throw engine::InvalidOperationException("CustomerQueue::Enqueue of " + NameOf(customer) + " on " +
                                                Describe() + ": the queue is full (" +
                                                std::to_string(_capacity) + " places); ask NotFull first");
    _customers.push_back(customer);
    // A size of 1 after the push means the line was empty, so the newcomer is the head; those
    // joining behind it are not announced.
    if (_customers.size() == 1) FirstCustomerChanged.Raise(customer);
}

Customer* CustomerQueue::Dequeue() {
    if (_customers.empty())
        throw engine::InvalidOperationException("CustomerQueue::Dequeue on " + Describe() +
                                                ": the queue is empty");
    Customer* head = _customers.front();
    // Everyone behind moves up one index: with an offset of 1, the customer at index 2 goes from
    // local z 2 to local z 1.
    _customers.erase(_customers.begin());
    // Taking out the last customer raises nothing, as there is no new head to pass.
    if (!_customers.empty()) FirstCustomerChanged.Raise(_customers.front());
    return head;
}

Customer* CustomerQueue::Peek() const {
    if (_customers.empty())
        throw engine::InvalidOperationException("CustomerQueue::Peek on " + Describe() +
                                                ": the queue is empty");
    return _customers.front();
}

void CustomerQueue::Remove(Customer* customer) {
    auto it = std::find(_customers.begin(), _customers.end(), customer);
    if (it == _customers.end())
        throw engine::InvalidOperationException("CustomerQueue::Remove of " + NameOf(customer) + " on " +
                                                Describe() + ": that customer is not in the queue");
    _customers.erase(it);
}

bool CustomerQueue::Contains(const Customer* customer) const {
    return std::find(_customers.begin(), _customers.end(), customer) != _customers.end();
}

glm::vec3 CustomerQueue::GetPosition(const Customer* customer) const {
    auto it = std::find(_customers.begin(), _customers.end(), customer);
    const float index = it == _customers.end() ? 0.f : static_cast<float>(it - _customers.begin());
    // The point is local to the queue's object, so turning or moving that object carries the whole
    // line with it.
    return transform().TransformPoint(glm::vec3(0.f, 0.f, _offset * index));
}

void CustomerQueue::Reflect(engine::Fields& f) {
    // The bounds are given only here; Configure stores its capacity as passed.
    f("_capacity", _capacity, 0, kMostPlaces);
    f("_offset", _offset);
}

void CustomerQueue::Configure(int32_t capacity, float offset) {
    _capacity = capacity;
    _offset = offset;
    // A negative capacity would become a huge size_t and make reserve throw, hence the floor at 0.
    _customers.reserve(static_cast<size_t>(std::max(_capacity, 0)));
}
