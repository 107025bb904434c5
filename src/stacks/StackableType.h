/*
 * Defines the item kinds as fixed 32-bit numbers, with a list to iterate over and two separate
 * name mappings: the conversion functions and the EnumNames specialization. A new kind has to be
 * added to the enum, to kAllStackableTypes, to the entries below and to the name table behind
 * ToString. Nothing here checks at compile time that the four agree.
 */
#pragma once
// Item kinds. The values are stored in level data and compared everywhere: never renumber.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/data/EnumNames.h"

enum class StackableType : int32_t {
    Dollar = 0,
    Flower = 1,
    Wood = 2,
    Stone = 3,
    Bouquet = 4,
    Coffin = 5,
    Tombstone = 6,
    FlowerCoffin = 7,
    Urn = 8,
    DeadBody = 9,
    UpgradedBouquet = 10,
    UpgradedTombstone = 11,
};

inline constexpr StackableType kAllStackableTypes[] = {
    StackableType::Dollar,    StackableType::Flower,       StackableType::Wood,           StackableType::Stone,
    StackableType::Bouquet,   StackableType::Coffin,       StackableType::Tombstone,      StackableType::FlowerCoffin,
    StackableType::Urn,       StackableType::DeadBody,     StackableType::UpgradedBouquet, StackableType::UpgradedTombstone,
};

std::string_view ToString(StackableType type);
std::optional<StackableType> StackableTypeFromString(std::string_view name);

// Each entry pairs a name with its value, so the order is free here, unlike in ToString's table,
// where position is the number.
template <> struct engine::EnumNames<StackableType> {
    static constexpr engine::EnumEntry entries[] = {
        {"Dollar", StackableType::Dollar},       {"Flower", StackableType::Flower},
        {"Wood", StackableType::Wood},           {"Stone", StackableType::Stone},
        {"Bouquet", StackableType::Bouquet},     {"Coffin", StackableType::Coffin},
        {"Tombstone", StackableType::Tombstone}, {"FlowerCoffin", StackableType::FlowerCoffin},
        {"Urn", StackableType::Urn},             {"DeadBody", StackableType::DeadBody},
        {"UpgradedBouquet", StackableType::UpgradedBouquet},
        {"UpgradedTombstone", StackableType::UpgradedTombstone},
    };
};
