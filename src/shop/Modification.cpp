/*
 * Raises an upgrade's level and carries it to and from the key-value store; without a current
 * store, saving does nothing and loading keeps the level.
 */
#include "shop/Modification.h"

#include <cstdio>
#include <set>

#include "platform/base/Errors.h"
#include "platform/store/KeyValueStore.h"

namespace Kestrum::Model {

void ModificationLevel::Upgrade() {
    // Checked before the increment, so after a throw the level is still a valid index into Data().
    if (IsLastLevel()) throw engine::InvalidOperationException();
    ++_currentModification;
}

void ModificationLevel::Save() const {
    if (engine::KeyValueStore* store = engine::KeyValueStore::Current()) store->SetInt(_guid, _currentModification);
}

void ModificationLevel::Load() {
    const engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store || !store->HasKey(_guid)) return;
    const int32_t stored = store->GetInt(_guid, _currentModification);
    const int32_t last = LevelCount() - 1;
    // With 7 rows last is 6: a stored 9 loads as 6, a stored 6 stays, a stored -2 becomes 0.
    if (stored > last) {
        // Presenters load on every enable: one line per key is enough to find the save.
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(_guid).second)
            std::fprintf(stderr, "upgrade '%s': stored level %d is past the last level %d; loaded as %d\n",
                         _guid.c_str(), stored, last, last);
        _currentModification = last;
    } else {
        _currentModification = stored < 0 ? 0 : stored;
    }
}

} // namespace Kestrum::Model
