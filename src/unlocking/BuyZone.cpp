/*
 * Keeps one shared zone object per GUID in a table of the current world, lowers its cost as
 * payments come in and reconciles it with a saved record. ReduceCost and OnLoad both raise
 * Unlocked once the zone is unlocked, with false for a purchase made now and true for one restored
 * from the save.
 */
#include "unlocking/BuyZone.h"

#include <algorithm>
#include <string>

#include "platform/base/Errors.h"
#include "platform/store/KeyValueStore.h"
#include "platform/base/WorldContext.h"

namespace Kestrum::Model {

namespace {
struct BuyZoneTable {
    std::unordered_map<std::string, std::shared_ptr<BuyZone>> zones;
};
} // namespace

std::unordered_map<std::string, std::shared_ptr<BuyZone>>& BuyZone::Table() {
    return engine::WorldContext::Current().Get<BuyZoneTable>().zones;
}

// The first caller's totalCost sticks: asking for one GUID at 100 and then at 80 returns the zone
// priced 100.
std::shared_ptr<BuyZone> BuyZone::GetZone(int32_t totalCost, const std::string& guid) {
    auto& table = Table();
    if (auto it = table.find(guid); it != table.end()) return it->second;
    auto zone = std::make_shared<BuyZone>(guid, totalCost);
    table.emplace(guid, zone);
    return zone;
}

void BuyZone::ClearTable() { Table().clear(); }
size_t BuyZone::TableSize() { return Table().size(); }

BuyZone::BuyZone(const std::string& guid, int32_t totalCost) : SavedObject(guid), _dynamicCost(totalCost) {}

void BuyZone::ReduceCost(int32_t value) {
    if (value <= 0) throw engine::ArgumentOutOfRangeException("value");
    if (IsUnlocked()) return;
    _dynamicCost.Subtract(value);
    CostUpdated.Raise(_dynamicCost.CurrentCost());
    // The early return above keeps later payments from raising this again.
    if (IsUnlocked()) Unlocked.Raise(false);
}

void BuyZone::OnLoad(const BuyZone& loaded) {
    const int32_t levelPrice = _dynamicCost.TotalCost();
    if (loaded.TotalCost() == levelPrice || loaded.IsUnlocked()) {
        // A zone bought stays bought whatever the level asks for it now.
        _dynamicCost._currentCost = loaded.CurrentCost();
    } else {
        // The level's price holds (a damaged record must not make a zone cheaper, nor dearer);
        // what the player already paid into it still counts toward it.
        const int64_t paid = static_cast<int64_t>(loaded.TotalCost()) - loaded.CurrentCost();
        // A record priced 100 with 40 left means 60 paid: a level price of 80 leaves 20 owed,
        // while 50 gives -10, clamped to 0. If more is left than the price, paid is negative and
        // the upper bound holds the debt at the full level price.
        const auto owed = static_cast<int32_t>(std::clamp<int64_t>(levelPrice - paid, 0, levelPrice));
        if (engine::KeyValueStore* store = engine::KeyValueStore::Current())
            store->ReportDamaged(Guid(),
                                 "(a buy zone) was saved with a price of " + std::to_string(loaded.TotalCost()) +
                                     " where the level asks " + std::to_string(levelPrice),
                                 "keeping the level's price, " + std::to_string(owed) + " still owed");
        _dynamicCost._currentCost = owed;
        Save();
    }
    if (IsUnlocked()) Unlocked.Raise(true);
}

} // namespace Kestrum::Model
