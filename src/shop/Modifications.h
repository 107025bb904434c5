#pragma once
// The five upgrade kinds, each with its fixed level table and key in the store:
//
//   kind                                   value  key                                    last level
//   PlayerSpeedRateModification            float  "PlayerSpeedRateGUID"                  6
//   PlayerStackCapacityModification        int    "PlayerStackCapacityModificationGUID"  5
//   AssistantSpeedRateModification         float  "AssistantsSpeedRateGUID"              7
//   AssistantStackCapacityModification     int    "AssistantsStackCapacityGUID"          4
//   InteractSpeedRateModification          float  "InteractSpeedRateGUID"                7
//
// Player speed levels 3 and 4 are both 1.3: level 4 costs 900 and leaves the speed as it is.
// Interaction speed has its table and key but no presenter in the level; its listeners keep a
// rate of 1.

#include <cstdint>

#include "shop/Modification.h"

namespace Kestrum::Model {

#define BRIND_MODIFICATION_KIND(Kind, T)                                                                   \
    class Kind final : public Modification<T> {                                                             \
    public:                                                                                                 \
        static constexpr const char* kName = #Kind;                                                         \
        static const char* const kKey;                                                                      \
        Kind();                                                                                             \
        const char* KindName() const override { return kName; }                                             \
        std::span<const ModificationData<T>> Data() const override;                                         \
    };

BRIND_MODIFICATION_KIND(PlayerSpeedRateModification, float)
BRIND_MODIFICATION_KIND(PlayerStackCapacityModification, int32_t)
BRIND_MODIFICATION_KIND(AssistantSpeedRateModification, float)
BRIND_MODIFICATION_KIND(AssistantStackCapacityModification, int32_t)
BRIND_MODIFICATION_KIND(InteractSpeedRateModification, float)

#undef BRIND_MODIFICATION_KIND

} // namespace Kestrum::Model
