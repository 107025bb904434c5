/*
 * Keeps one shared BuyZone per GUID in the current world's table and moves what it owes towards 0
 * as payments arrive or a record is loaded. Listeners hear about both through events, with a flag
 * telling a restored unlock from a paid one.
 */
#include "unlocking/BuyZone.h"

#include "platform/base/Errors.h"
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

std::shared_ptr<BuyZone> BuyZone::GetZone(int32_t totalCost, const std::string& guid) {
    auto& table = Table();
    if (auto it = table.find(guid); it != table.end()) return it->second;
    // Built before it is added: a price of 0 or less throws here and leaves no entry behind.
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
    // The early return above means only the payment that clears the debt gets here, after
    // CostUpdated(0).
    if (IsUnlocked()) Unlocked.Raise(false);
}

void BuyZone::OnLoad(const BuyZone& loaded) {
    _dynamicCost = loaded._dynamicCost;
    // CostUpdated is not raised on loading, so the presenter draws the cost itself after Load.
    if (IsUnlocked()) Unlocked.Raise(true);
}

} // namespace Kestrum::Model
