/*
 * Holds progress in memory as a saturating counter or a list of unique GUIDs, and copies it to and
 * from the current key-value store. Adding changes memory and raises Updated, but nothing reaches
 * the store until Save runs. Loading replaces the value without raising Updated, so listeners must
 * read it themselves afterwards.
 */
#include "core/Progress.h"

#include <algorithm>
#include <limits>

#include "platform/base/Assert.h"
#include "platform/base/Errors.h"
#include "platform/store/JsonRecord.h"
#include "platform/store/KeyValueStore.h"

void IntProgress::Add(int32_t value) {
    // Saturate rather than wrap: a counter that overflowed would read as negative progress.
    const int64_t sum = static_cast<int64_t>(_currentProgress) + value;
    // With 2147483600 held, adding 100 gives 2147483700 in 64 bits, which is stored as 2147483647.
    _currentProgress = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                                std::numeric_limits<int32_t>::max()));
    Updated.Raise();
}

void IntProgress::Load() {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    _currentProgress = store ? store->GetInt(SaveKey(), 0) : 0;
}

void IntProgress::Save() {
    BRIND_ASSERT(!SaveKey().empty(), "a counter saves under its _saveKey: set it in the counter's asset file");
    if (engine::KeyValueStore* store = engine::KeyValueStore::Current()) store->SetInt(SaveKey(), _currentProgress);
}

void ListProgress::Add(const std::string& guid) {
    // Checked before the push, so a refused duplicate leaves the list unchanged and Updated
    // unraised.
    if (Contains(guid)) throw engine::InvalidOperationException("GUID " + guid + " already exist in progress");
    _data._guidList.push_back(guid);
    Updated.Raise();
}

bool ListProgress::Contains(const std::string& guid) const {
    return std::find(_data._guidList.begin(), _data._guidList.end(), guid) != _data._guidList.end();
}

void ListProgress::Load() {
    _data = ListProgressData{};
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store || !store->HasKey(SaveKey())) return;
    // Parsed into a separate record, so a failed read leaves the list empty rather than half
    // filled.
    ListProgressData loaded;
    if (engine::ReadRecord(*store, SaveKey(), loaded)) _data = std::move(loaded);
}

void ListProgress::Save() {
    BRIND_ASSERT(!SaveKey().empty(), "a list saves under its _saveKey: set it in the list's asset file");
    if (engine::KeyValueStore* store = engine::KeyValueStore::Current())
        engine::WriteJson(*store, SaveKey(), nlohmann::json(_data));
}
