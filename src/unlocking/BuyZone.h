#pragma once
// The persisted state of one buy zone: what it costs and what is still owed, saved as
// {"_dynamicCost": {...}} under the zone's GUID.
//
// One state per GUID for the whole game, in a table shared by every presenter and kept across
// level reloads, so two presenters with one GUID are one zone, and a level loaded again finds its
// zones as they were. The table belongs to the current world: a second game in the process (a
// restart, a test) starts with its own, empty one and reads its zones from the store. It holds
// shared pointers: a presenter keeps its zone alive whatever happens to the table.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "core/SavedObject.h"
#include "platform/events/Event.h"
#include "unlocking/DynamicCost.h"

namespace Kestrum::Model {

class BuyZone : public SavedObject<BuyZone> {
public:
    engine::Event<bool> Unlocked;       // onLoad: restored from the store rather than paid now
    engine::Event<int32_t> CostUpdated; // the amount still owed

    // The zone of `guid`: the one in the table (its cost unchanged, `totalCost` ignored), else a new
    // one at the full `totalCost`, added to the table. Throws ArgumentOutOfRangeException("totalCost")
    // for a new zone priced 0 or less.
    static std::shared_ptr<BuyZone> GetZone(int32_t totalCost, const std::string& guid);
    // Forgets every zone of the current world's table, as for a wiped save.
    static void ClearTable();
    static size_t TableSize();

    BuyZone(const std::string& guid, int32_t totalCost);
    // A blank record for the store to parse into.
    BuyZone() : SavedObject(std::string()) {}
    // A copy carries the record's data, never its key or listeners.
    BuyZone(const BuyZone& other) : SavedObject(std::string()), _dynamicCost(other._dynamicCost) {}
    BuyZone& operator=(const BuyZone& other) {
        _dynamicCost = other._dynamicCost;
        return *this;
    }

    int32_t TotalCost() const { return _dynamicCost.TotalCost(); }
    int32_t CurrentCost() const { return _dynamicCost.CurrentCost(); }
    bool IsUnlocked() const { return CurrentCost() == 0; }

    // Lowers what is owed (not below 0), raises CostUpdated, and Unlocked(false) when that reached
    // 0. A paid zone stays paid: reducing it again changes and raises nothing. Throws
    // ArgumentOutOfRangeException("value") for 0 or less.
    void ReduceCost(int32_t value);

    friend void to_json(nlohmann::json& j, const BuyZone& z) { j = nlohmann::json{{"_dynamicCost", z._dynamicCost}}; }
    friend void from_json(const nlohmann::json& j, BuyZone& z) { j.at("_dynamicCost").get_to(z._dynamicCost); }

protected:
    // The level's price holds: a stored record of the same price brings back what is owed; one of
    // another price (damage, or a level that changed it) keeps a bought zone bought and otherwise
    // counts what was paid toward the level's price, said once on stderr. Unlocked(true) when
    // nothing is owed.
    void OnLoad(const BuyZone& loaded) override;

private:
    DynamicCost _dynamicCost;

    // The current world's.
    static std::unordered_map<std::string, std::shared_ptr<BuyZone>>& Table();
};

} // namespace Kestrum::Model
