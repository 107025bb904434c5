/*
 * Tracks owned assistants as a list of GUIDs and turns them back into catalogue entries on demand.
 * Add appends a GUID and raises the shared Added event with this inventory. Data walks the
 * catalogue, so its result follows catalogue order, not the order of adding.
 */
#include "shop/AssistantInventory.h"

#include <algorithm>

#include "platform/base/WorldContext.h"
#include "shop/AssistantShopData.h"

AssistantInventoryAdded AssistantInventory::Added;

namespace {
struct AddedSlot {
    engine::Event<AssistantInventory&> event;
};
} // namespace

engine::Event<AssistantInventory&>& AssistantInventoryAdded::Current() {
    // The event is held by the current WorldContext, not by the static Added, so what this returns
    // depends on the context current at the call.
    return engine::WorldContext::Current().Get<AddedSlot>().event;
}

AssistantInventory::AssistantInventory(const AssistantShopData* shopData)
    : SavedObject(shopData ? shopData->SaveKey() : std::string()), _shopData(shopData) {}

std::vector<const AssistantData*> AssistantInventory::Data() const {
    std::vector<const AssistantData*> owned;
    if (!_shopData) return owned;
    // An owned GUID that no catalogue entry carries is passed over here but stays in the list.
    for (const AssistantData& entry : _shopData->Data())
        if (Contains(entry)) owned.push_back(&entry);
    return owned;
}

void AssistantInventory::Add(const AssistantData& data) {
    // Duplicates are not filtered: adding the same entry twice stores its GUID twice, though Data
    // still lists the entry once.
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
    // Reached when at least one side has no shop data: two such inventories are equal, as both
    // pointers are null, while one with and one without are not.
    if (!mine || !theirs) return mine == theirs;
    return *mine == *theirs;
}
