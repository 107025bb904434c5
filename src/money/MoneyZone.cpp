#include "money/MoneyZone.h"

#include <algorithm>
#include <limits>

#include "money/Dollar.h"
#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/store/KeyValueStore.h"
#include "stacks/GridStackHolders.h"

namespace {

// Counts of bills saturate like the balance: a damaged stored count near the top of the range must
// not wrap into a negative count (which would read back as an empty pile).
int32_t SaturatingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, 0, std::numeric_limits<int32_t>::max()));
}

} // namespace

void MoneyZone::Configure(MoneyStackHolder* view, engine::Template<Dollar> defaultDollar, std::string saveKey) {
    _moneyView = view;
    _defaultDollar = defaultDollar;
    _moneyZoneSavKey = std::move(saveKey);
}

void MoneyZone::OnWake() {
    if (!_collider) _collider = GetComponent<engine::Collider>();
    if (engine::Collider* collider = _collider.Get()) collider->SetTrigger(true);
    // Read before anything can land on the pile, so that bills paid onto it before it starts are
    // counted with the ones it brings back, never instead of them.
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (store && !_moneyZoneSavKey.empty() && _defaultDollar)
        _owedSpawn = std::max(0, store->GetInt(_moneyZoneSavKey, 0));
}

void MoneyZone::OnEnable() {
    // Bills a spawn still owed when the pile was switched off come now.
    if (started()) SpawnOwed();
}

void MoneyZone::OnStart() { SpawnOwed(); }

void MoneyZone::SpawnOwed() {
    if (_owedSpawn <= 0) return;
    const int32_t owed = _owedSpawn;
    _owedSpawn = 0;
    SpawnMoney(owed);
}

void MoneyZone::OnDisable() {
    // What the spawns still owe is spawned at the next enable.
    StopAllRoutines();
    _owedSpawn = SaturatingAdd(_owedSpawn, _spawning);
    _spawning = 0;
    WriteCount();
}

void MoneyZone::Add(Dollar* dollar) {
    if (!dollar) throw engine::InvalidOperationException("No bill to add");
    _dollars.push_back(dollar);
    if (MoneyStackHolder* view = _moneyView.Get()) view->Add(dollar);
    const int64_t sum = static_cast<int64_t>(_dollarsValue) + dollar->Value();
    _dollarsValue = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
    WriteCount();
    Changed.Raise();
}

Dollar* MoneyZone::Remove() {
    if (_dollars.empty()) throw engine::InvalidOperationException("No money");
    Dollar* dollar = _dollars.back();
    _dollars.pop_back();
    if (MoneyStackHolder* view = _moneyView.Get()) view->Remove(dollar);
    _dollarsValue = std::max(0, _dollarsValue - dollar->Value());
    WriteCount();
    Changed.Raise();
    Removed.Raise();
    return dollar;
}

void MoneyZone::SpawnMoney(int32_t count) {
    if (count <= 0) return;
    // A pile that is switched off spawns what it owes when it is switched on again.
    if (!isActiveAndEnabled()) {
        _owedSpawn = SaturatingAdd(_owedSpawn, count);
        return;
    }
    _spawning = SaturatingAdd(_spawning, count);
    StartRoutine(SpawnRoutine(count));
}

engine::Routine MoneyZone::SpawnRoutine(int32_t count) {
    co_await engine::NextFrame();
    for (int32_t i = 0; i < count; ++i) {
        // A pile shows at most kMostSpawnedShown bills; the rest wait as a number (counted and saved
        // all along) until the collector makes room, instead of a new object every frame for ever.
        if (Dollars() >= kMostSpawnedShown) co_await engine::Until([this] { return Dollars() < kMostSpawnedShown; });
        Dollar* dollar = engine::Instantiate(_defaultDollar, transform().position(), glm::quat(1.f, 0.f, 0.f, 0.f));
        _spawning = std::max(0, _spawning - 1);
        Add(dollar);
        co_await engine::NextFrame();
    }
}

void MoneyZone::SetActive(bool active) {
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(active);
}

void MoneyZone::WriteCount() const {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store || _moneyZoneSavKey.empty()) return;
    store->SetInt(_moneyZoneSavKey, SaturatingAdd(SaturatingAdd(Dollars(), _owedSpawn), _spawning));
}

void MoneyZone::Reflect(engine::Fields& f) {
    f("_moneyView", _moneyView);
    f("_defaultDollar", _defaultDollar);
    f("_moneyZoneSavKey", _moneyZoneSavKey);
    f("_collider", _collider);
}

int32_t MoneyZone::BillsToCome() const { return SaturatingAdd(_owedSpawn, _spawning); }
