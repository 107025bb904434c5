/*
 * Holds the level tables and generates for each kind a constructor that passes its key to the base
 * class and a Data() that exposes its table. The row count alone decides the last level. Saves
 * hold the row index, so inserting or removing a row in the middle changes what a saved level
 * gives.
 */
#include "shop/Modifications.h"

namespace Kestrum::Model {

namespace {

using F = ModificationData<float>;
using I = ModificationData<int32_t>;

constexpr F kPlayerSpeed[] = {{100, 1.0f}, {300, 1.1f}, {500, 1.2f}, {700, 1.3f},
                              {900, 1.3f}, {1200, 1.4f}, {1400, 1.5f}};
// Level 0 gives 3 without charge; buying level 1 costs 200 and gives 4. Reaching level 5 costs 200
// + 400 + 700 + 1000 + 1500 = 3800.
constexpr I kPlayerCapacity[] = {{300, 3}, {200, 4}, {400, 5}, {700, 6}, {1000, 7}, {1500, 8}};
constexpr F kAssistantSpeed[] = {{100, 1.0f}, {200, 1.1f}, {300, 1.2f}, {400, 1.3f},
                                 {500, 1.4f}, {650, 1.5f}, {800, 1.6f}, {1000, 1.7f}};
constexpr I kAssistantCapacity[] = {{100, 2}, {200, 3}, {400, 4}, {600, 5}, {1000, 6}};
constexpr F kInteractSpeed[] = {{100, 1.0f}, {200, 1.2f}, {300, 1.4f}, {500, 1.6f},
                                {700, 1.8f}, {900, 2.0f}, {1200, 2.2f}, {1500, 2.4f}};

} // namespace

// The returned span stays valid because the tables have static storage.
#define BRIND_MODIFICATION_KIND(Kind, T, key, table)                                                        \
    const char* const Kind::kKey = key;                                                                     \
    Kind::Kind() : Modification<T>(kKey) {}                                                                 \
    std::span<const ModificationData<T>> Kind::Data() const { return table; }

// Changing a key makes Load find no stored level, so the upgrade starts again at 0.
BRIND_MODIFICATION_KIND(PlayerSpeedRateModification, float, "PlayerSpeedRateGUID", kPlayerSpeed)
BRIND_MODIFICATION_KIND(PlayerStackCapacityModification, int32_t, "PlayerStackCapacityModificationGUID", kPlayerCapacity)
BRIND_MODIFICATION_KIND(AssistantSpeedRateModification, float, "AssistantsSpeedRateGUID", kAssistantSpeed)
BRIND_MODIFICATION_KIND(AssistantStackCapacityModification, int32_t, "AssistantsStackCapacityGUID", kAssistantCapacity)
BRIND_MODIFICATION_KIND(InteractSpeedRateModification, float, "InteractSpeedRateGUID", kInteractSpeed)

#undef BRIND_MODIFICATION_KIND

} // namespace Kestrum::Model
