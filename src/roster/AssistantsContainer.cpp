/*
 * Turns the assistants held in the inventory into live characters, each GUID once per wake. Waking
 * loads the inventory and schedules a delayed spawn, while the Added event spawns at once. Both
 * end in SpawnOwned, which skips the GUIDs listed in _spawnedGuid. A refresh rule, once it holds,
 * adds the always-unlocked entries to the same inventory.
 */
#include "roster/AssistantsContainer.h"

#include <algorithm>

#include "assistants/Assistant.h"
#include "customers/CharacterReferences.h"
#include "platform/data/Fields.h"
#include "shop/AssistantInventory.h"
#include "shop/AssistantShopData.h"
#include "unlocking/UnlockRule.h"

AssistantsContainer::AssistantsContainer() = default;
AssistantsContainer::~AssistantsContainer() = default;

void AssistantsContainer::OnWake() {
    _spawnedGuid.clear();
    _inventory = std::make_unique<AssistantInventory>(_assistantsData);
    _inventory->Load();
    // If Added spawns everything during the delay, the routine later finds every GUID marked and
    // does nothing.
    StartRoutine(SpawnOwnedLater());
}

engine::Routine AssistantsContainer::SpawnOwnedLater() {
    co_await engine::Seconds(_spawnDelay);
    SpawnOwned();
}

void AssistantsContainer::OnEnable() {
    AssistantInventory::Added.Subscribe(this, &AssistantsContainer::OnAdded);
    _listening = true;
    UnlockRule* rule = _refreshRule;
    if (!rule) return;
    // A rule that already holds is granted without listening; enabling again is harmless, as owned
    // entries are skipped.
    if (rule->CanUnlock()) {
        GrantAlwaysUnlocked();
    } else {
        rule->AddUpdateListener(this, &AssistantsContainer::OnRuleUpdated);
        _listeningRule = rule;
    }
}

void AssistantsContainer::OnDisable() {
    if (_listening) AssistantInventory::Added.Unsubscribe(this, &AssistantsContainer::OnAdded);
    _listening = false;
    if (_listeningRule) _listeningRule->RemoveUpdateListener(this, &AssistantsContainer::OnRuleUpdated);
    _listeningRule = nullptr;
}

void AssistantsContainer::OnRuleUpdated() {
    UnlockRule* rule = _listeningRule;
    if (!rule || !rule->CanUnlock()) return;
    // Stops listening before granting, so later updates of the rule cannot start the grant again.
    rule->RemoveUpdateListener(this, &AssistantsContainer::OnRuleUpdated);
    _listeningRule = nullptr;
    GrantAlwaysUnlocked();
}

void AssistantsContainer::GrantAlwaysUnlocked() {
    if (!_assistantsData || !_inventory) return;
    for (const AssistantData& entry : _assistantsData->Data())
        if (entry.AlwaysUnlocked() && !_inventory->Contains(entry)) {
            _inventory->Add(entry);
            _inventory->Save();
        }
}

void AssistantsContainer::OnAdded(AssistantInventory& other) {
    // Added is shared by all inventories, so one that does not equal ours is ignored. An equal but
    // separate object is adopted first, because SpawnOwned reads only _inventory.
    if (!_inventory || !other.Equals(*_inventory)) return;
    if (&other != _inventory.get()) _inventory->Adopt(other);
    SpawnOwned();
}

bool AssistantsContainer::WasSpawned(const std::string& guid) const {
    return std::find(_spawnedGuid.begin(), _spawnedGuid.end(), guid) != _spawnedGuid.end();
}

void AssistantsContainer::SpawnOwned() {
    if (!_inventory) return;
    // With A and B owned and A already marked, only B is spawned.
    for (const AssistantData* data : _inventory->Data())
        if (data && !WasSpawned(data->GUID())) SpawnOwned(*data);
}

void AssistantsContainer::SpawnOwned(const AssistantData& data) {
    // Marked before Spawned goes out: a listener that raises Added again (an upgrade granting on
    // Spawned) must not spawn the same assistant twice.
    Assistant* assistant = Spawn(data.Template());
    _spawnedGuid.push_back(data.GUID());
    Spawned.Raise(assistant);
}

Assistant* AssistantsContainer::Spawn(const engine::Template<Assistant>& tpl) {
    Assistant* assistant = engine::Instantiate(tpl, _spawnContainer.Get());
    // References and wait points go in before Run, so the assistant has both when it starts.
    assistant->Init(_references.Get());
    assistant->Init(_waitPoints);
    assistant->Run();
    return assistant;
}

// Neither records a GUID nor raises Spawned, so SpawnOwned does not count this assistant as
// present.
Assistant* AssistantsContainer::Spawn(const engine::Template<Assistant>& tpl, const glm::vec3& position) {
    Assistant* assistant = Spawn(tpl);
    assistant->Warp(position);
    return assistant;
}

void AssistantsContainer::Reflect(engine::Fields& f) {
    f("_assistantsData", _assistantsData);
    f("_spawnContainer", _spawnContainer);
    f("_spawnDelay", _spawnDelay);
    f("_refreshRule", _refreshRule);
    f("_waitPoints", _waitPoints);
    f("_references", _references);
}

// Call before the object wakes: OnWake builds the inventory from _assistantsData, and OnEnable
// reads the rule.
void AssistantsContainer::Configure(const Parts& parts) {
    _assistantsData = parts.assistantsData;
    _spawnContainer = parts.spawnContainer;
    _spawnDelay = parts.spawnDelay;
    _refreshRule = parts.refreshRule;
    _waitPoints.assign(parts.waitPoints.begin(), parts.waitPoints.end());
    _references = parts.references;
}
