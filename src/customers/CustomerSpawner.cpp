/*
 * Runs the flow of customers as one endless routine: an opening pair, a wait until no customer is
 * left, then repeated passes that try a creature and perhaps a human. Each try goes through the
 * random draw and the limit checks before SpawnCustomer builds and registers the customer. The
 * list of spawned customers is the shared state: spawning adds to it, Left removes from it, and
 * the limits are measured against it.
 */
#include "customers/CustomerSpawner.h"

#include <algorithm>
#include <limits>

#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
#include "customers/CustomersContent.h"
#include "customers/ShopQueues.h"
#include "graveyard/GraveList.h"
#include "platform/data/Fields.h"
#include "platform/services/Random.h"
#include "stacks/WorldZone.h"

void CustomerSpawner::OnWake() { _spawnedCustomers.reserve(32); }

void CustomerSpawner::OnStart() { _spawning = StartRoutine(SpawnRoutine()); }

int32_t CustomerSpawner::MaxCustomers() const {
    // Added in 64 bits: two capacities of 2,000,000,000 give 4,000,000,000, which is then clamped
    // to 2,147,483,647 instead of overflowing.
    const int64_t sum = static_cast<int64_t>(CrematoryCapacity()) + GraveyardCapacity();
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

int32_t CustomerSpawner::CrematoryCapacity() const {
    CustomerQueue* q = _characterReferences ? _characterReferences->CrematoryQueue() : nullptr;
    // A missing queue counts as no room, so TrySpawnCustomer refuses every human.
    return q ? q->Capacity() : 0;
}

int32_t CustomerSpawner::GraveyardCapacity() const {
    CustomerQueue* q = _characterReferences ? _characterReferences->GraveyardQueue() : nullptr;
    return q ? q->Capacity() : 0;
}

int32_t CustomerSpawner::SpawnedCount(CustomerType type) const {
    int32_t n = 0;
    // An emptied reference matches neither kind, so the two kind counts can add up to less than
    // SpawnedCount().
    for (const auto& c : _spawnedCustomers) n += c && c->Type() == type;
    return n;
}

bool CustomerSpawner::ShopQueuesNotFull() const {
    ShopQueues* shop = _characterReferences ? _characterReferences->ShopQueues() : nullptr;
    return shop && shop->NotFull();
}

bool CustomerSpawner::ShopQueuesEmpty() const {
    ShopQueues* shop = _characterReferences ? _characterReferences->ShopQueues() : nullptr;
    // Without shop queues this is true while ShopQueuesNotFull is false, so the routine's passes
    // hold at their first wait for room.
    return !shop || shop->Empty();
}

Customer* CustomerSpawner::TrySpawnCustomer(const engine::Template<Customer>& customerTemplate) {
    if (!customerTemplate || SpawnedCount() >= MaxCustomers()) return nullptr;
    const CustomerType kind = KindOf(customerTemplate);
    // The total alone is not enough: with capacities 3 and 2, five creatures would fit the total
    // but not the graveyard's 2 places.
    if (kind == CustomerType::Creature && SpawnedCount(CustomerType::Creature) >= GraveyardCapacity()) return nullptr;
    if (kind == CustomerType::Human && SpawnedCount(CustomerType::Human) >= CrematoryCapacity()) return nullptr;
    return SpawnCustomer(customerTemplate);
}

CustomerType CustomerSpawner::KindOf(const engine::Template<Customer>& customerTemplate) const {
    // The catalogue entry naming the template knows its kind already; any other is read afresh.
    if (_customers)
        for (const Pair& p : _customers->Customers())
            if (p.Customer == customerTemplate) return p.Kind();
    Pair probe;
    probe.Customer = customerTemplate;
    return probe.Kind();
}

// Checks no limits itself; TrySpawnCustomer does that. An empty zone list or zone reference falls
// back to the spawner's own position.
Customer* CustomerSpawner::SpawnCustomer(const engine::Template<Customer>& customerTemplate) {
    glm::vec3 at = transform().position();
    if (!_spawnZones.empty()) {
        const auto index = static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int32_t>(_spawnZones.size())));
        if (WorldZone* zone = _spawnZones[index].Get()) at = zone->GetPoint();
    }
    Customer* customer = engine::Instantiate(customerTemplate, &object(), at, glm::quat(1.f, 0.f, 0.f, 0.f));
    if (!customer) return nullptr;
    // The references go in before the first state is entered, so that state can already look up
    // its stations.
    customer->Init(_characterReferences.Get());
    customer->Transit(customer->FirstState());
    _spawnedCustomers.emplace_back(customer);
    customer->Left.Subscribe(this, &CustomerSpawner::OnCustomerLeft);
    // Raised last, when the customer is in its first state, counted and subscribed to.
    Spawned.Raise(customer);
    return customer;
}

void CustomerSpawner::OnCustomerLeft(Customer* customer) {
    customer->Left.Unsubscribe(this, &CustomerSpawner::OnCustomerLeft);
    std::erase_if(_spawnedCustomers, [customer](const engine::Ref<Customer>& c) { return c.Raw() == customer; });
}

Customer* CustomerSpawner::TrySpawnRandom(CustomerType type) {
    return _customers ? TrySpawnCustomer(_customers->TryGetRandomCustomer(type)) : nullptr;
}

engine::Routine CustomerSpawner::SpawnRoutine() {
    co_await engine::Seconds(kStartDelay);
    co_await engine::Until([this] { return SpawnedCount() < MaxCustomers(); });
    // This counts entries, not kinds, so two available entries of one kind also pass, and the try
    // for the other kind then yields nothing.
    if (_customers && _customers->AvailableTypesCount() == 2) {
        TrySpawnRandom(CustomerType::Human);
        co_await engine::Seconds(kPairDelay);
        // The new order replaces the one made on waking before the creature's start runs, so its
        // bodies are taken for this order.
        if (Customer* creature = TrySpawnRandom(CustomerType::Creature))
            creature->CreateNewPurchaseList(kOpeningCreatureBodies);
    }
    co_await engine::Until([this] { return SpawnedCount() == 0; });
    for (;;) {
        co_await engine::Seconds(engine::Random::Shared().Range(kMinPassDelay, kMaxPassDelay));
        co_await engine::Until([this] { return ShopQueuesNotFull(); });
        TrySpawnRandom(CustomerType::Creature);
        co_await engine::Seconds(kPairDelay);
        co_await engine::Until([this] { return ShopQueuesNotFull(); });
        const int32_t graves = GravesCount();
        // With 1 or 2 graves the share is at least 1, and with 8 it is 0.25, about one pass in
        // four. Infinity for no graves avoids the division by zero and lets every draw pass.
        const float share = graves > 0 ? 2.f / static_cast<float>(graves) : std::numeric_limits<float>::infinity();
        if (engine::Random::Shared().Value() < share) TrySpawnRandom(CustomerType::Human);
        // Once full, the shop must empty completely; a single freed place does not restart the
        // passes.
        if (!ShopQueuesNotFull()) co_await engine::Until([this] { return ShopQueuesEmpty(); });
    }
}

void CustomerSpawner::Reflect(engine::Fields& f) {
    f("_characterReferences", _characterReferences);
    f("_spawnZones", _spawnZones);
    f("_customers", _customers);
    f("_gravesContainer", _gravesContainer);
}

void CustomerSpawner::Configure(CharacterReferences* references, std::vector<WorldZone*> spawnZones,
                                CustomersContent* customers) {
    _characterReferences = references;
    _spawnZones.assign(spawnZones.begin(), spawnZones.end());
    _customers = customers;
}

int32_t CustomerSpawner::GravesCount() const {
    const GraveList* graves = _gravesContainer.Get();
    // A set list wins even when its count is 0; the number from SetGravesCount is used only
    // without one.
    return graves ? graves->Count() : _gravesCount;
}
