#include "core/SaveVersion.h"

#include <array>

#include "platform/store/SaveMigration.h"

namespace {
// Oldest first: kSteps[0] turns version 1 into 2, and so on.
const std::array<engine::SaveMigrationStep, kCurrentSaveVersion - 1> kSteps{};
} // namespace

void MigrateGameSave(engine::KeyValueStore& store) { engine::MigrateSave(store, kSteps); }
