/*
 * Draws random catalogue entries among those whose unlock rule holds, and learns a template's kind
 * and body by building a throwaway copy. The result stays in the entry, so later draws only
 * consult the unlock rules and the kept kind.
 */
#include "customers/CustomersContent.h"

#include "customers/Customer.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"
#include "unlocking/UnlockRule.h"

// An entry without a rule is never available.
bool Pair::Available() const { return UnlockRule && UnlockRule->CanUnlock(); }

CustomerType Pair::Kind() const {
    if (!_kind) Probe();
    return *_kind;
}

const engine::Template<DeadBody>& Pair::DeadBodyTemplate() const {
    if (!_kind) Probe();
    return _deadBody;
}

void Pair::Probe() const {
    if (!Customer) throw engine::InvalidOperationException("The template you want to instantiate is empty.");
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) throw engine::InvalidOperationException("There is no scene to read '" + Customer.name() + "' in");
    engine::SceneObject* holder = scene->CreateObject("CustomerKindProbe");
    // Activation must be held before the copy is built under the holder, or the copy would wake.
    // The holder is destroyed on failure too, before the exception goes on.
    holder->HoldActivation();
    try {
        const ::Customer* copy = engine::Instantiate(Customer, holder);
        // The kind is stored last because its presence marks the entry as read; if copying the
        // body template throws, the next request probes again.
        _deadBody = copy->DeadBodyTemplate();
        _kind = copy->Type();
    } catch (...) {
        scene->DestroyImmediate(holder);
        throw;
    }
    scene->DestroyImmediate(holder);
}

int32_t CustomersContent::AvailableTypesCount() const {
    int32_t n = 0;
    for (const Pair& p : _customers) n += p.Available();
    return n;
}

template <class Pred> const Pair* CustomersContent::Draw(const Pred& accepts) const {
    int32_t candidates = 0;
    for (const Pair& p : _customers)
        if (p.Available() && accepts(p.Kind())) ++candidates;
    if (candidates == 0) return nullptr;
    // The second pass counts down over accepted entries only: with 3 candidates and a pick of 1,
    // the first lowers it to 0 and the second is returned. The predicate runs in both passes, so
    // it must answer the same each time. The returned pointer refers into _customers and does not
    // outlive a replacement of the list.
    int32_t pick = engine::Random::Shared().Range(0, candidates);
    for (const Pair& p : _customers)
        if (p.Available() && accepts(p.Kind()) && pick-- == 0) return &p;
    return nullptr;
}

engine::Template<Customer> CustomersContent::TryGetRandomCustomer(CustomerType customerType) const {
    const Pair* p = Draw([customerType](CustomerType kind) { return kind == customerType; });
    return p ? p->Customer : engine::Template<Customer>();
}

engine::Template<Customer> CustomersContent::TryGetRandomCustomer(
    const std::function<bool(CustomerType)>& predicate) const {
    const Pair* p = Draw(predicate);
    return p ? p->Customer : engine::Template<Customer>();
}

const Pair* CustomersContent::TryGetRandomEntry(const std::function<bool(CustomerType)>& predicate) const {
    return Draw(predicate);
}

void CustomersContent::Reflect(engine::Fields& f) { f("_customers", _customers); }
