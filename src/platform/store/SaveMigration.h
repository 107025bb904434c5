#pragma once
// Save files outlive versions of the game. Each file says which version of the save format it
// holds, as an integer under "SaveVersion", and a newer game brings an older file up to date when
// the store opens, before anything reads it, one step per version.
//
// What a file's version is:
// - a file with no key at all is new: it is stamped with the current version, nothing runs;
// - a file with data but no "SaveVersion" (or an unreadable one, below 1 included) was written
//   before the key existed: version 1;
// - a file newer than this game is refused (SaveTooNew) and left exactly as it was, since reading
//   keys whose meaning has changed could lose the player's progress.
// The steps' writes and the new version are committed together, with the first frame's writes: a
// crash before that commit leaves the old version and the old data, and the steps run again.

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "platform/store/KeyValueStore.h"

namespace engine {

inline constexpr std::string_view kSaveVersionKey = "SaveVersion";

// Upgrades a save of one version to the next, in place (renames keys, converts records).
using SaveMigrationStep = std::function<void(KeyValueStore&)>;

class SaveTooNew : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// steps[i] upgrades version i + 1 to i + 2, so the current version is steps.size() + 1. Runs the
// steps the file needs, in order, and stores the current version. Returns the version the file had
// (the current one for a new file).
int32_t MigrateSave(KeyValueStore& store, std::span<const SaveMigrationStep> steps);

} // namespace engine
