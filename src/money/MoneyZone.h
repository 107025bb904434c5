#pragma once
// The pile of bills beside a cash desk. Payers add bills, the player's collector takes them from the
// top (the most recent first), and the pile writes how many bills lie on it under its save key on
// every change and when it is disabled.
//
// When the pile starts it spawns as many bills as its save key holds, so money lying there when
// the game quit is there again. While bills are still being spawned the count written includes
// them, so a crash half-way through never loses the rest.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Template.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Dollar;
class MoneyStackHolder;

namespace engine {
class Collider;
class Fields;
} // namespace engine

class MoneyZone : public engine::Component {
public:
    engine::Event<> Changed; // after every Add and Remove
    engine::Event<> Removed; // after Changed, when a bill was taken

    // The bill joins the top of the pile and flies to a free place on it.
    void Add(Dollar* dollar);
    // The most recently added bill, out of the pile. Throws InvalidOperationException("No money")
    // on an empty pile.
    Dollar* Remove();
    // Bills a spawn puts on the pile before it waits for the collector to take some: the rest of
    // the count is kept (and saved) as a number. Payers' bills are not held back.
    static constexpr int32_t kMostSpawnedShown = 300;
    // From the next frame on, one new bill of _defaultDollar a frame, `count` in all, up to
    // kMostSpawnedShown lying there at a time.
    void SpawnMoney(int32_t count);
    // Bills counted for the pile that are not lying on it yet (still to be spawned).
    int32_t BillsToCome() const;
    // Switches the pile's collider: while it is off the player's zone trigger reports the pile as
    // left and nothing is taken from it (a cash desk does this while a customer pays onto it).
    void SetActive(bool active);

    int32_t Dollars() const { return static_cast<int32_t>(_dollars.size()); }
    int32_t DollarsValue() const { return _dollarsValue; }
    const std::vector<Dollar*>& Bills() const { return _dollars; }
    const std::string& SaveKey() const { return _moneyZoneSavKey; }

    // The pile is walked over, never into: its collider is made a trigger. Reads the stored count.
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

    // Set-up from code (level data sets the same fields).
    void Configure(MoneyStackHolder* view, engine::Template<Dollar> defaultDollar, std::string saveKey);

private:
    engine::Routine SpawnRoutine(int32_t count);
    void SpawnOwed();
    void WriteCount() const;

    engine::Ref<MoneyStackHolder> _moneyView;
    engine::Template<Dollar> _defaultDollar;
    std::string _moneyZoneSavKey;
    engine::Ref<engine::Collider> _collider;
    std::vector<Dollar*> _dollars; // oldest first; the pile's bills are referenced by nobody else
    int32_t _dollarsValue = 0;
    int32_t _owedSpawn = 0; // bills to spawn that no spawn is under way for (stored, or cut short)
    int32_t _spawning = 0;  // bills the running spawns still owe
};
