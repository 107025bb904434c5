#include "core/Progress.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_set>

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
    // Every counter of the game counts up from 0 (money earned, urns stored, graves buried); a
    // stored value below 0 is damage, and left in place it would keep an unlock rule unmet.
    if (_currentProgress < 0) {
        store->ReportDamaged(SaveKey(), "is below 0", "counting from 0");
        _currentProgress = 0;
        store->SetInt(SaveKey(), 0);
    }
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
    ListProgressData loaded;
    if (!engine::ReadRecord(*store, SaveKey(), loaded)) return;
    // The list's length is a progress count that unlock rules read, so an id kept twice (or an
    // empty one, which no station has) would count a purchase that never happened. The first
    // occurrence of each id is kept, in order.
    std::vector<std::string> kept;
    kept.reserve(loaded._guidList.size());
    std::unordered_set<std::string_view> seen;
    size_t dropped = 0;
    for (const std::string& guid : loaded._guidList) {
        if (guid.empty() || !seen.insert(guid).second) {
            ++dropped;
            continue;
        }
        kept.push_back(guid);
    }
    if (dropped > 0) {
        store->ReportDamaged(SaveKey(),
                             "lists " + std::to_string(dropped) + (dropped == 1 ? " id" : " ids") +
                                 " twice or empty",
                             "keeping the " + std::to_string(kept.size()) + " distinct ones");
        loaded._guidList = std::move(kept);
        _data = std::move(loaded);
        Save();
        return;
    }
    _data = std::move(loaded);
}

void ListProgress::ReportDropped(size_t dropped) {
    if (engine::KeyValueStore* store = engine::KeyValueStore::Current())
        store->ReportDamaged(SaveKey(),
                             "lists " + std::to_string(dropped) + (dropped == 1 ? " id" : " ids") +
                                 " of no buy zone in this level",
                             "keeping the " + std::to_string(_data._guidList.size()) + " the level has");
    Save();
    Updated.Raise();
}

void ListProgress::Save() {
    BRIND_ASSERT(!SaveKey().empty(), "a list saves under its _saveKey: set it in the list's asset file");
    if (engine::KeyValueStore* store = engine::KeyValueStore::Current())
        engine::WriteJson(*store, SaveKey(), nlohmann::json(_data));
}
