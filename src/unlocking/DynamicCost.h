#pragma once
// The price of one buy zone: the full price and what is still owed (0 ... total), stored as
// {"_totalCost": t, "_currentCost": c} inside the zone's record.

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/base/Errors.h"

namespace Kestrum::Model {

class DynamicCost {
public:
    // Throws ArgumentOutOfRangeException("totalCost") for 0 or less: every zone has a price.
    explicit DynamicCost(int32_t totalCost) : _totalCost(totalCost), _currentCost(totalCost) {
        if (totalCost <= 0) throw engine::ArgumentOutOfRangeException("totalCost");
    }

    int32_t TotalCost() const { return _totalCost; }
    int32_t CurrentCost() const { return _currentCost; }
    void Subtract(int32_t value) { _currentCost = std::max(0, _currentCost - value); }

    friend void to_json(nlohmann::json& j, const DynamicCost& c) {
        j = nlohmann::json{{"_totalCost", c._totalCost}, {"_currentCost", c._currentCost}};
    }
    // A stored price of 0 or less is refused, so the record reads as unreadable and the zone keeps
    // its configured price; an amount owed outside 0 ... total is brought inside.
    friend void from_json(const nlohmann::json& j, DynamicCost& c) {
        const int32_t total = j.at("_totalCost").get<int32_t>();
        const int32_t current = j.at("_currentCost").get<int32_t>();
        c = DynamicCost(total);
        c._currentCost = std::clamp(current, 0, total);
    }

private:
    friend class BuyZone;
    DynamicCost() = default; // parsing target only

    int32_t _totalCost = 1;
    int32_t _currentCost = 1;
};

} // namespace Kestrum::Model
