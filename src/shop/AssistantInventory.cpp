/*
 * Holds the owned GUIDs against a catalogue and tells the current world about additions. Data
 * walks the catalogue and picks out the owned entries, while OnLoad walks the stored list and
 * drops what the catalogue lacks. Add changes the list in memory and raises Added but does not
 * save, so persisting takes a separate Save call.
 */
#include "shop/AssistantInventory.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/WorldContext.h"
#include "platform/store/KeyValueStore.h"
#include "shop/AssistantShopData.h"

AssistantInventoryAdded AssistantInventory::Added;

namespace {
// A type of its own, since the world context looks the event up by type.
struct AddedSlot {
    engine::Event<AssistantInventory&> event;
};
} // namespace

engine::Event<AssistantInventory&>& AssistantInventoryAdded::Current() {
    return engine::WorldContext::Current().Get<AddedSlot>().event;
}

AssistantInventory::AssistantInventory(const AssistantShopData* shopData)
    : SavedObject(shopData ? shopData->SaveKey() : std::string()), _shopData(shopData) {}

std::vector<const AssistantData*> AssistantInventory::Data() const {
    std::vector<const AssistantData*> owned;
    if (!_shopData) return owned;
    // The pointers aim into the catalogue's own vector and last only until it is replaced. A GUID
    // stored twice still gives one entry here, though Count gives two.
    for (const AssistantData& entry : _shopData->Data())
        if (Contains(entry)) owned.push_back(&entry);
    return owned;
}

void AssistantInventory::OnLoad(const AssistantInventory& loaded) {
    if (!_shopData) {
        _unlockedGuid = loaded._unlockedGuid;
        return;
    }
    std::vector<std::string> known;
    size_t unknown = 0;
    // Stored a, x, b against a catalogue of a and b leaves known as a, b and unknown at 1.
    for (const std::string& guid : loaded._unlockedGuid) {
        const auto& catalogue = _shopData->Data();
        const bool listed = std::any_of(catalogue.begin(), catalogue.end(),
                                        [&](const AssistantData& entry) { return entry.GUID() == guid; });
        if (listed)
            known.push_back(guid);
        else
            ++unknown;
    }
    _unlockedGuid = std::move(known);
    if (unknown == 0) return;
    if (engine::KeyValueStore* store = engine::KeyValueStore::Current())
        store->ReportDamaged(Guid(),
                             "(the owned assistants) names " + std::to_string(unknown) +
                                 (unknown == 1 ? " assistant" : " assistants") + " the shop does not sell",
                             "keeping the " + std::to_string(_unlockedGuid.size()) + " it does");
    Save();
}

void AssistantInventory::Add(const AssistantData& data) {
    // The GUID goes in before the event, so a listener reading this inventory finds the assistant.
    _unlockedGuid.push_back(data.GUID());
    Added.Raise(*this);
}

bool AssistantInventory::Contains(const AssistantData& data) const { return Contains(data.GUID()); }

bool AssistantInventory::Contains(const std::string& guid) const {
    return std::find(_unlockedGuid.begin(), _unlockedGuid.end(), guid) != _unlockedGuid.end();
}

bool AssistantInventory::Equals(const AssistantInventory& other) const {
    const std::string* mine = _shopData ? &_shopData->SaveKey() : nullptr;
    const std::string* theirs = other._shopData ? &other._shopData->SaveKey() : nullptr;
    // With a catalogue missing on either side, the two are equal only when both lack one.
    if (!mine || !theirs) return mine == theirs;
    return *mine == *theirs;
}
