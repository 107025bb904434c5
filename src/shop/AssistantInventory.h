#pragma once
// The assistants owned from one catalogue: their GUIDs in purchase order, saved as
// {"_unlockedGuid": [...]} under the catalogue's save key. Inventories are equal when their
// catalogues share a save key.
//
// Every component that sells or spawns keeps an inventory object of its own; the inventory-wide
// event Added tells the others when any of them gains an assistant. It belongs to the running
// world (several games may share the process), so a purchase in one never spawns in another.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/SavedObject.h"
#include "platform/events/Event.h"

class AssistantData;
class AssistantInventory;
class AssistantShopData;

// Raised after an assistant is added to any inventory of the current world.
// Subscribe and Unsubscribe take what engine::Event's do (an object and a method, or a callable
// and its token).
class AssistantInventoryAdded {
public:
    template <class... A> decltype(auto) Subscribe(A&&... args) { return Current().Subscribe(std::forward<A>(args)...); }
    template <class... A> void Unsubscribe(A&&... args) { Current().Unsubscribe(std::forward<A>(args)...); }
    void Raise(AssistantInventory& inventory) { Current().Raise(inventory); }

private:
    static engine::Event<AssistantInventory&>& Current();
};

class AssistantInventory : public Kestrum::Model::SavedObject<AssistantInventory> {
public:
    static AssistantInventoryAdded Added;

    explicit AssistantInventory(const AssistantShopData* shopData);
    // A record with no catalogue, for the store to parse into.
    AssistantInventory() : AssistantInventory(nullptr) {}

    const AssistantShopData* ShopData() const { return _shopData; }
    int32_t Count() const { return static_cast<int32_t>(_unlockedGuid.size()); }
    const std::vector<std::string>& UnlockedGuid() const { return _unlockedGuid; }
    // The catalogue entries owned, in catalogue order (read afresh each time).
    std::vector<const AssistantData*> Data() const;
    // Appends the GUID (a GUID already there is appended again), then raises Added.
    void Add(const AssistantData& data);
    bool Contains(const AssistantData& data) const;
    bool Contains(const std::string& guid) const;
    bool Equals(const AssistantInventory& other) const;
    // Takes the other inventory's list (the roster adopting a purchase made elsewhere).
    void Adopt(const AssistantInventory& other) { _unlockedGuid = other._unlockedGuid; }

    friend void to_json(nlohmann::json& j, const AssistantInventory& i) {
        j = nlohmann::json{{"_unlockedGuid", i._unlockedGuid}};
    }
    friend void from_json(const nlohmann::json& j, AssistantInventory& i) { j.at("_unlockedGuid").get_to(i._unlockedGuid); }

protected:
    // Names the catalogue does not list are dropped, said once on stderr: they spawn nothing, and
    // kept they would count as owned assistants.
    void OnLoad(const AssistantInventory& loaded) override;
    AssistantInventory MakeEmpty() const override { return AssistantInventory(_shopData); }

private:
    std::vector<std::string> _unlockedGuid;
    const AssistantShopData* _shopData = nullptr; // not part of the record
};
