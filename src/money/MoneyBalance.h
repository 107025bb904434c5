#pragma once
// The player's money: one persistent whole number, never below 0, saved as {"_value": n} under
// "MoneyBalance". Owned by the wallet (MoneyHolder), which saves it after every change.
//
// Additions saturate at the largest 32-bit value instead of wrapping: a balance that wrapped would
// turn a rich player's wallet negative, and the clamp at 0 would then wipe it.

#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/SavedObject.h"
#include "platform/events/Event.h"

namespace Kestrum::Model {

class MoneyBalance : public SavedObject<MoneyBalance> {
public:
    static constexpr const char* SaveKey = "MoneyBalance";

    engine::Event<> Changed; // after every Add and Spend

    MoneyBalance() : SavedObject(SaveKey) {}
    // A copy carries the record's data, never its listeners (the store parses into a fresh one).
    MoneyBalance(const MoneyBalance& other) : SavedObject(SaveKey), _value(other._value) {}
    MoneyBalance& operator=(const MoneyBalance& other) {
        _value = other._value;
        return *this;
    }

    int32_t Value() const { return _value; }
    // Both throw ArgumentOutOfRangeException("value") for 0 or less, changing and raising nothing.
    void Add(int32_t value);
    // Clamps at 0; callers never spend more than they have, so the clamp only guards.
    void Spend(int32_t value);

    friend void to_json(nlohmann::json& j, const MoneyBalance& b) { j = nlohmann::json{{"_value", b._value}}; }
    friend void from_json(const nlohmann::json& j, MoneyBalance& b) { j.at("_value").get_to(b._value); }

protected:
    // Raises nothing: the wallet reads the loaded value itself.
    void OnLoad(const MoneyBalance& loaded) override;

private:
    int32_t _value = 0;
};

} // namespace Kestrum::Model
