#pragma once
// The roster: turns the saved list of owned assistants of one catalogue into live characters. Owned
// assistants are spawned `_spawnDelay` seconds after the container is created; one bought later
// (anywhere: the purchase spot, the shop menu) is spawned at once, on the inventory-wide Added of
// an inventory with the same save key. Once the refresh rule holds, the catalogue's always-unlocked
// assistants are granted (added and saved) and so spawned. Every assistant is spawned once while
// the level is loaded (`_spawnedGuid`), and each spawn made for an owned assistant is announced
// (Spawned) so that the assistant upgrades can reach it.
//
// Adopting a purchase made through another inventory copies its list: that inventory belongs to
// a component that may go before the roster does.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/data/Template.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "shop/IAssistantSpawner.h"

class Assistant;
class AssistantData;
class AssistantInventory;
class AssistantShopData;
class CharacterReferences;
class UnlockRule;
namespace engine {
class Fields;
class SceneObject;
} // namespace engine

class AssistantsContainer : public engine::Component, public IAssistantSpawner {
public:
    AssistantsContainer();
    ~AssistantsContainer() override;

    engine::Event<Assistant*> Spawned;
    engine::Event<Assistant*>& SpawnedAssistants() override { return Spawned; }

    // A copy of `tpl` under the spawn container, given the references and wait points and started.
    Assistant* Spawn(const engine::Template<Assistant>& tpl);
    // The same, then put at `position` at once.
    Assistant* Spawn(const engine::Template<Assistant>& tpl, const glm::vec3& position);

    const std::vector<std::string>& SpawnedGuid() const { return _spawnedGuid; }
    const AssistantInventory* Inventory() const { return _inventory.get(); }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

    struct Parts {
        AssistantShopData* assistantsData = nullptr;
        engine::SceneObject* spawnContainer = nullptr;
        float spawnDelay = 0.5f;
        UnlockRule* refreshRule = nullptr;
        std::vector<engine::SceneObject*> waitPoints;
        CharacterReferences* references = nullptr;
    };
    // Before the container wakes.
    void Configure(const Parts& parts);

private:
    engine::Routine SpawnOwnedLater();
    void SpawnOwned();
    void SpawnOwned(const AssistantData& data);
    void GrantAlwaysUnlocked();
    void OnRuleUpdated();
    void OnAdded(AssistantInventory& other);
    bool WasSpawned(const std::string& guid) const;

    AssistantShopData* _assistantsData = nullptr;
    engine::Ref<engine::SceneObject> _spawnContainer;
    float _spawnDelay = 0.5f;
    UnlockRule* _refreshRule = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> _waitPoints;
    engine::Ref<CharacterReferences> _references;
    std::vector<std::string> _spawnedGuid;
    std::unique_ptr<AssistantInventory> _inventory;
    UnlockRule* _listeningRule = nullptr;
    bool _listening = false;
};
