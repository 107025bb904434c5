#pragma once
// A line of customers. Slot i stands at the local point (0, 0, offset x i) of the queue's object:
// the head at its origin, the line running along its forward axis, everyone facing back toward
// the head.
//
// Only the head changing is announced (FirstCustomerChanged): that is what makes the customers
// behind walk up. A customer leaving from the middle raises nothing, so the ones behind it keep
// their places until the head next changes.
//
// The queue holds only customers whose queue state is running; that state takes them out when it
// ends (also when the customer is destroyed), so the list never holds a dead customer.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

class Customer;
namespace engine {
class Fields;
}

class CustomerQueue : public engine::Component {
public:
    // Most places a queue of the level may have: its places are reserved when it wakes.
    static constexpr int32_t kMostPlaces = 64;

    engine::Event<Customer*> FirstCustomerChanged;

    // InvalidOperationException when full. The first customer of an empty queue is announced.
    void Enqueue(Customer* customer);
    // The head, out of the line; the new head (if any) is announced. InvalidOperationException
    // when empty.
    Customer* Dequeue();
    // InvalidOperationException when empty.
    Customer* Peek() const;
    // Out of the line wherever it stands, silently. InvalidOperationException when absent.
    void Remove(Customer* customer);
    // World position of the customer's slot; the head's slot for a customer not in the line.
    glm::vec3 GetPosition(const Customer* customer) const;
    bool Contains(const Customer* customer) const;

    bool NotFull() const { return Count() < _capacity; }
    bool Empty() const { return _customers.empty(); }
    int32_t Capacity() const { return _capacity; }
    int32_t Count() const { return static_cast<int32_t>(_customers.size()); }
    const std::vector<Customer*>& Customers() const { return _customers; }

    void OnWake() override;
    void Reflect(engine::Fields& f);
    void Configure(int32_t capacity, float offset);

private:
    int32_t _capacity = 3;
    float _offset = 1.f;
    std::vector<Customer*> _customers; // the head first
};
