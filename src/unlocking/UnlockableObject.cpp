/*
 * Finds a type's name by scanning its enum table, "Unknown" when unlisted.
 */
#include "unlocking/UnlockableObject.h"

const char* ToString(UnlockableObjectType type) {
    for (const engine::EnumEntry& e : engine::EnumNames<UnlockableObjectType>::entries)
        if (e.value == static_cast<int32_t>(type)) return e.name.data();
    return "Unknown";
}
