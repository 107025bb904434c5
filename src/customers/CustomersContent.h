#pragma once
// The catalogue of customer templates. An entry is available while its unlock rule holds; the
// spawner draws the next customer from the available entries of a kind, and customers draw the
// bodies they carry from the entries of the other kind.
//
// A template's kind is read by building it once (held, so nothing of it wakes) the first time it
// is asked for, and kept.

#include <functional>
#include <optional>
#include <vector>

#include "customers/CustomerType.h"
#include "platform/data/Asset.h"
#include "platform/data/Template.h"

class Customer;
class DeadBody;
class UnlockRule;
namespace engine {
class Fields;
}

// One entry of the catalogue.
struct Pair {
    engine::Template<::Customer> Customer;
    ::UnlockRule* UnlockRule = nullptr;

    bool Available() const;
    // The template's kind and body template, read once. InvalidOperationException for an empty
    // template.
    CustomerType Kind() const;
    const engine::Template<DeadBody>& DeadBodyTemplate() const;

    template <class F> void Reflect(F& f) {
        f("Customer", Customer);
        f("UnlockRule", UnlockRule);
    }

    // What the template says, once read (or set by tests).
    mutable std::optional<CustomerType> _kind;
    mutable engine::Template<DeadBody> _deadBody;

private:
    void Probe() const;
};

class CustomersContent : public engine::Asset {
public:
    // Available entries (entries, not distinct kinds).
    int32_t AvailableTypesCount() const;
    // A uniformly drawn available template of that kind; empty when the kind has none.
    engine::Template<Customer> TryGetRandomCustomer(CustomerType customerType) const;
    engine::Template<Customer> TryGetRandomCustomer(const std::function<bool(CustomerType)>& predicate) const;
    // The drawn entry itself (the body a customer carries comes from it); none when nothing fits.
    const Pair* TryGetRandomEntry(const std::function<bool(CustomerType)>& predicate) const;

    const std::vector<Pair>& Customers() const { return _customers; }

    void Reflect(engine::Fields& f);
    void SetCustomers(std::vector<Pair> customers) { _customers = std::move(customers); }

private:
    template <class Pred> const Pair* Draw(const Pred& accepts) const;

    std::vector<Pair> _customers;
};
