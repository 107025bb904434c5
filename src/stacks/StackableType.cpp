/*
 * Converts item kinds to names and back through one table in which a name's position is the kind's
 * number, so the order must follow the enum values.
 */
#include "stacks/StackableType.h"

namespace {
constexpr std::string_view kNames[] = {"Dollar",       "Flower", "Wood",     "Stone",           "Bouquet",
                                       "Coffin",       "Tombstone", "FlowerCoffin", "Urn",   "DeadBody",
                                       "UpgradedBouquet", "UpgradedTombstone"};
}

std::string_view ToString(StackableType type) {
    const auto i = static_cast<size_t>(type);
    // A negative value casts to a huge index, so it also comes out as "Unknown".
    return i < std::size(kNames) ? kNames[i] : std::string_view("Unknown");
}

std::optional<StackableType> StackableTypeFromString(std::string_view name) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (kNames[i] == name) return static_cast<StackableType>(i);
    // "Unknown" is not in the table, so ToString's fallback does not parse back into a kind.
    return std::nullopt;
}
