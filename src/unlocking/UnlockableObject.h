#pragma once
// Whatever a buy zone reveals once it is paid: a station, a map area, a location's entrance, or a
// plain listener. The zone calls Unlock once, with onLoad true when it restores a purchase saved in
// an earlier session (no effects, no camera shots) and false when the player has just paid.

#include <cstdint>
#include <string>

#include "platform/data/EnumNames.h"
#include "platform/data/Fields.h"
#include "platform/scene/Component.h"

// Values are stored in level data and reported to analytics by name: never renumber.
enum class UnlockableObjectType : int32_t {
    Conveyour = 0,
    CashDesk = 1,
    ItemProducer = 2,
    Grave = 3,
};

template <> struct engine::EnumNames<UnlockableObjectType> {
    static constexpr engine::EnumEntry entries[] = {
        {"Conveyour", UnlockableObjectType::Conveyour},
        {"CashDesk", UnlockableObjectType::CashDesk},
        {"ItemProducer", UnlockableObjectType::ItemProducer},
        {"Grave", UnlockableObjectType::Grave},
    };
};

// "Conveyour", "CashDesk", ...
const char* ToString(UnlockableObjectType type);

class UnlockableObject : public engine::Component {
public:
    UnlockableObjectType Type() const { return _type; }
    void SetType(UnlockableObjectType type) { _type = type; }

    // `parent` is the buy zone's own object; `guid` the zone's GUID. Returns the object that now
    // stands for the unlocked content.
    virtual engine::SceneObject* Unlock(engine::SceneObject* parent, bool onLoad, const std::string& guid) = 0;

    void Reflect(engine::Fields& f) { f("_type", _type); }

protected:
    UnlockableObjectType _type = UnlockableObjectType::Conveyour;
};
