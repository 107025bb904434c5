#pragma once
// The game's save format and the steps that bring older save files up to it (see
// platform/store/SaveMigration.h for how a file's version is found).
//
// Version 1: every key of the persistence table as the game first shipped them. A change to a
// stored key or record adds a step here (from the last version to the next) and so raises the
// version; a new key that older files simply lack needs no step.

#include <cstdint>

namespace engine {
class KeyValueStore;
}

inline constexpr int32_t kCurrentSaveVersion = 1;

// Runs at store open, before anything reads the store. Throws engine::SaveTooNew for a file of a
// newer game, changing nothing.
void MigrateGameSave(engine::KeyValueStore& store);
