#pragma once
// The two kinds of customer. Humans are counted against the crematory queue, creatures against
// the graveyard queue; each carries bodies of the other kind. Stored in level data: never renumber.

#include <cstdint>

#include "platform/data/EnumNames.h"

enum class CustomerType : int32_t {
    Human = 0,
    Creature = 1,
};

template <> struct engine::EnumNames<CustomerType> {
    static constexpr engine::EnumEntry entries[] = {
        {"Human", CustomerType::Human},
        {"Creature", CustomerType::Creature},
    };
};
