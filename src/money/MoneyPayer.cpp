/*
 * Spawns the bills of both kinds of payment from one template, each payment as a routine spread
 * over frames. The pile payment makes weightless bills and hands them to the zone, while the loose
 * one gives each bill a random place, turn and upward push. Both finish in RunCallback and share
 * its single slot, so a pending callback goes to whichever payment ends first. The doubled state
 * has no flag of its own: it is the difference between _dollars and _defaultDollars.
 */
#include "money/MoneyPayer.h"

#include <cmath>

#include "money/DroppableDollar.h"
#include "money/MoneyZone.h"
#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/services/Random.h"

void MoneyPayer::Configure(engine::Template<DroppableDollar> dollarTemplate, int32_t dollars) {
    _dollarTemplate = dollarTemplate;
    _dollars = _defaultDollars = dollars;
}

// Reflect fills _dollars but not _defaultDollars, so the default has to be copied here.
void MoneyPayer::OnWake() { _defaultDollars = _dollars; }

MoneyPayer* MoneyPayer::Pay(MoneyZone* moneyZone, int32_t amount) {
    if (!object().activeSelf()) return this;
    // The routine outlives this call, so it holds a Ref it can test each frame instead of the raw
    // pointer.
    StartRoutine(PayToZone(engine::Ref<MoneyZone>(moneyZone), amount));
    return this;
}

engine::Routine MoneyPayer::PayToZone(engine::Ref<MoneyZone> zone, int32_t amount) {
    const glm::quat upright(1.f, 0.f, 0.f, 0.f);
    for (int32_t i = 0; i < amount; ++i) {
        // A pile destroyed mid-payment (its desk sold, the level unloading) takes no more bills.
        if (!zone) break;
        DroppableDollar* bill = engine::Instantiate(_dollarTemplate, transform().position(), upright);
        bill->DisableGravity();
        zone->Add(bill->GetDollar());
        co_await engine::NextFrame();
    }
    // Reached after the early break too, so the callback also runs when the pile vanished before
    // all bills were paid.
    RunCallback();
}

MoneyPayer* MoneyPayer::Pay(int32_t multiplier) {
    // The count is fixed at the call: 2 x 5 gives 10 bills, even if _dollars changes during the
    // delay.
    StartRoutine(DropDollars(multiplier * _dollars));
    return this;
}

engine::Routine MoneyPayer::DropDollars(int32_t count) {
    if (_payDelay != 0.f) co_await engine::Seconds(_payDelay);
    engine::Random& random = engine::Random::Shared();
    for (int32_t i = 0; i < count; ++i) {
        const glm::vec3 position = transform().position() + _spawnOffset + 0.5f * random.InsideUnitSphere();
        const glm::quat rotation = random.Rotation();
        // Almost straight up, with a little spread.
        const glm::vec3 q = random.InsideUnitSphere();
        // The added 10 outweighs the sideways part and keeps the vector from being zero, which
        // normalize could not handle. For q = (0.6, -0.8, 0) it is (0.6, 10.8, 0), about 3 degrees
        // off vertical.
        const glm::vec3 direction = glm::normalize(glm::vec3(q.x, std::abs(q.y) + 10.f, q.z));
        DroppableDollar* bill = engine::Instantiate(_dollarTemplate, position, rotation);
        bill->Push(direction * _force);
        co_await engine::Seconds(_spawnDelayBetweenDollars);
    }
    RunCallback();
    PayCompleted.Raise();
}

void MoneyPayer::RunCallback() {
    std::function<void()> callback = std::move(_payCompleted);
    // A moved-from std::function has an unspecified state, so only this explicit null ensures the
    // callback runs once.
    _payCompleted = nullptr;
    if (callback) callback();
}

void MoneyPayer::MultiplyDollars() {
    if (DollarsMultiplied()) throw engine::InvalidOperationException("Already multiplied");
    _dollars *= 2;
}

void MoneyPayer::Reflect(engine::Fields& f) {
    f("_dollars", _dollars);
    f("_dollarTemplate", _dollarTemplate);
    f("_spawnOffset", _spawnOffset);
    f("_payDelay", _payDelay);
    f("_force", _force);
    f("_spawnDelayBetweenDollars", _spawnDelayBetweenDollars);
}
