#pragma once
// How a customer pays: its price as a pile of bills flying onto a money zone, one a frame, or a
// spray of loose bills thrown up around it (a revived customer leaving). Both return the payer, so
// a caller can chain OnPayCompleted.
//
// The one-shot callback is taken out before it runs, so a handler may set the next one.

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "platform/data/Template.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class DroppableDollar;
class MoneyZone;

namespace engine {
class Fields;
}

class MoneyPayer : public engine::Component {
public:
    engine::Event<> PayCompleted; // after the last loose bill (not raised by the pile payment)

    // `amount` bills onto the pile, the first at once, then one a frame; the callback runs on the
    // frame after the last (at once for 0). Nothing happens while the payer's object is inactive.
    MoneyPayer* Pay(MoneyZone* moneyZone, int32_t amount);
    // multiplier x _dollars loose bills, after _payDelay, one every _spawnDelayBetweenDollars.
    MoneyPayer* Pay(int32_t multiplier);
    // Doubles the loose bills; throws InvalidOperationException("Already multiplied") when they
    // already differ from the default.
    void MultiplyDollars();
    void ReturnDefaultDollars() { _dollars = _defaultDollars; }
    bool DollarsMultiplied() const { return _dollars != _defaultDollars; }
    // Replaces any callback not yet used.
    void OnPayCompleted(std::function<void()> callback) { _payCompleted = std::move(callback); }

    int32_t Dollars() const { return _dollars; }

    // Remembers the configured number of loose bills as the default.
    void OnWake() override;
    void Reflect(engine::Fields& f);

    // Set-up from code (level data sets the same fields).
    void Configure(engine::Template<DroppableDollar> dollarTemplate, int32_t dollars);
    void SetPayDelay(float seconds) { _payDelay = seconds; }
    void SetSpawnDelayBetweenDollars(float seconds) { _spawnDelayBetweenDollars = seconds; }

private:
    engine::Routine PayToZone(engine::Ref<MoneyZone> zone, int32_t amount);
    engine::Routine DropDollars(int32_t count);
    void RunCallback();

    int32_t _dollars = 0;
    engine::Template<DroppableDollar> _dollarTemplate;
    glm::vec3 _spawnOffset{0.38f, 2.2f, 0.f};
    float _payDelay = 1.5f;
    std::function<void()> _payCompleted;
    int32_t _defaultDollars = 0;
    float _force = 6.f;
    float _spawnDelayBetweenDollars = 0.1f;
};
