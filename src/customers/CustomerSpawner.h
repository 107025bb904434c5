#pragma once
// Decides when customers come and of which kind. Customers stay within what the graveyard queue
// (creatures) and the crematory queue (humans) can hold; the game opens with a human and then a
// creature carrying three bodies when exactly two catalogue entries are available; after that it
// alternates creatures and humans, humans the rarer the more graves are unlocked, and waits for the
// shop queues to empty whenever they fill up.
//
// New customers are placed under the spawner, at a random point of a random spawn zone, given the
// shared references and switched into their first state at once (before their own start). The
// spawner forgets a customer when it raises Left.
//
// The graves are counted once the graveyard exists; until then the count is 0, for which a human
// is tried on every pass.

#include <cstdint>
#include <vector>

#include "customers/CustomerType.h"
#include "platform/data/Template.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CharacterReferences;
class Customer;
class CustomersContent;
class GraveList;
class WorldZone;
namespace engine {
class Fields;
}

class CustomerSpawner : public engine::Component {
public:
    static constexpr float kStartDelay = 2.f;
    static constexpr float kPairDelay = 1.f;
    static constexpr float kMinPassDelay = 0.5f;
    static constexpr float kMaxPassDelay = 2.f;
    static constexpr int32_t kOpeningCreatureBodies = 3;

    engine::Event<Customer*> Spawned;

    // None when the template is empty, the spawner is at its maximum or the kind is at its queue's
    // capacity.
    Customer* TrySpawnCustomer(const engine::Template<Customer>& customerTemplate);
    Customer* SpawnCustomer(const engine::Template<Customer>& customerTemplate);

    int32_t SpawnedCount() const { return static_cast<int32_t>(_spawnedCustomers.size()); }
    int32_t SpawnedCount(CustomerType type) const;
    // Saturates: two queue capacities from the level data must not add up past the int range.
    int32_t MaxCustomers() const;
    int32_t CrematoryCapacity() const;
    int32_t GraveyardCapacity() const;
    // Unlocked graves: the count of the graves' list when the spawner has one, else the count set.
    int32_t GravesCount() const;
    void SetGravesCount(int32_t count) { _gravesCount = count; }
    const std::vector<engine::Ref<Customer>>& SpawnedCustomers() const { return _spawnedCustomers; }

    void OnWake() override;
    void OnStart() override;
    void Reflect(engine::Fields& f);
    void Configure(CharacterReferences* references, std::vector<WorldZone*> spawnZones, CustomersContent* customers);

protected:
    engine::Ref<CharacterReferences> _characterReferences;
    std::vector<engine::Ref<WorldZone>> _spawnZones;
    CustomersContent* _customers = nullptr;

private:
    engine::Routine SpawnRoutine();
    Customer* TrySpawnRandom(CustomerType type);
    CustomerType KindOf(const engine::Template<Customer>& customerTemplate) const;
    void OnCustomerLeft(Customer* customer);
    bool ShopQueuesNotFull() const;
    bool ShopQueuesEmpty() const;

    engine::RoutineHandle _spawning;
    // Exactly the customers whose Left has not fired (a customer destroyed without leaving reads as
    // an empty entry and still counts).
    std::vector<engine::Ref<Customer>> _spawnedCustomers;
    engine::Ref<GraveList> _gravesContainer;
    int32_t _gravesCount = 0;
};
