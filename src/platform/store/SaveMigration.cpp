/*
 * Compares the stored version with the number of steps, runs the missing ones in order and writes
 * the version last, after they have all returned.
 */
#include "platform/store/SaveMigration.h"

#include <string>

namespace engine {

int32_t MigrateSave(KeyValueStore& store, std::span<const SaveMigrationStep> steps) {
    const auto current = static_cast<int32_t>(steps.size()) + 1;
    if (store.Empty()) {
        store.SetInt(kSaveVersionKey, current);
        return current;
    }
    // GetInt reports an unreadable version once; the file then counts as the oldest.
    int32_t version = store.GetInt(kSaveVersionKey, 1);
    if (version < 1) version = 1;
    if (version > current)
        throw SaveTooNew("the save file was written by a newer version of the game (save version " +
                         std::to_string(version) + "; this one reads up to " + std::to_string(current) +
                         "); it is left as it was");
    const int32_t found = version;
    // With three steps current is 4: a store at version 2 runs steps[1] and steps[2], and 2 is
    // returned.
    for (; version < current; ++version) steps[static_cast<size_t>(version - 1)](store);
    // A store already current gets no write, while one without the key is stamped even when no
    // step ran.
    if (!store.HasKey(kSaveVersionKey) || store.GetInt(kSaveVersionKey) != current)
        store.SetInt(kSaveVersionKey, current);
    return found;
}

} // namespace engine
