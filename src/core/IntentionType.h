#pragma once
// What the icon above a character announces. Stored in level data: never renumber.

#include <cstdint>

#include "platform/data/EnumNames.h"

enum class IntentionType : int32_t {
    NullIntention = 0, // nothing to show
    GoToShop = 1,
    GoToGrave = 2,
    GoToCrematory = 3,
    Available = 4,
};

template <> struct engine::EnumNames<IntentionType> {
    static constexpr engine::EnumEntry entries[] = {
        {"NullIntention", IntentionType::NullIntention}, {"GoToShop", IntentionType::GoToShop},
        {"GoToGrave", IntentionType::GoToGrave},         {"GoToCrematory", IntentionType::GoToCrematory},
        {"Available", IntentionType::Available},
    };
};
