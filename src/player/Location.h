#pragma once
// The level's three areas. The numbers are written in level data and sent to analytics: keep them.

#include <cstdint>

#include "platform/data/EnumNames.h"

enum class Location : int32_t { Shop = 0, Graveyard = 1, Crematorium = 2 };

template <> struct engine::EnumNames<Location> {
    static constexpr engine::EnumEntry entries[] = {
        {"Shop", Location::Shop},
        {"Graveyard", Location::Graveyard},
        {"Crematorium", Location::Crematorium},
    };
};
