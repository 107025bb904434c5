#include "money/MoneyMagnit.h"

#include <algorithm>

#include <glm/gtx/norm.hpp>

#include "money/Dollar.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tweens.h"

void MoneyMagnit::Attract(Dollar* dollar) {
    if (!dollar) return;
    dollar->DisableCollision();
    StartRoutine(AttractRoutine(engine::Ref<Dollar>(dollar)));
}

engine::Routine MoneyMagnit::AttractRoutine(engine::Ref<Dollar> dollar) {
    engine::Transform& bill = dollar->transform();
    engine::Tweens::CompleteAll(bill);
    // Strength 4 as a share of the bill's size: a flutter, never a bill flashing huge or inside out.
    engine::Tweens::ShakeScaleBySize(bill, _takeShakeDuration, 4.f, 10, 90.f, true);
    co_await engine::Seconds(_takeShakeDuration);
    if (!dollar) co_return;

    engine::Tweens::LocalRotateQuaternion(bill, glm::quat(1.f, 0.f, 0.f, 0.f), _attractDuration);
    const float reach = _followOffsetDistance * _followOffsetDistance;
    while (glm::distance2(bill.position(), transform().position()) > reach) {
        const float t = std::clamp(_speed * engine::Time::deltaTime(), 0.f, 1.f);
        bill.SetPosition(bill.position() + (transform().position() - bill.position()) * t);
        co_await engine::NextFrame();
        if (!dollar) co_return;
    }

    // The shrink's end hands the value over; until then the bill keeps homing in. The callback
    // belongs to the bill's tween, which may outlive this routine (the magnet switched off), so it
    // holds nothing of the routine's.
    const int32_t value = dollar->Value();
    engine::Ref<MoneyMagnit> self(this);
    const engine::TweenHandle shrink =
        engine::Tweens::Scale(bill, 0.f, _scaleReduceDuration).OnComplete([self, dollar, value] {
            if (MoneyMagnit* magnet = self.Get()) magnet->Attracted.Raise(value);
            if (Dollar* d = dollar.Get()) {
                engine::Tweens::CompleteAll(d->transform());
                engine::Destroy(&d->object());
            }
        });
    while (shrink.IsActive() && dollar) {
        const glm::vec3 gap = transform().position() - bill.position();
        const float step = _scaleReduceMoveSpeed * engine::Time::deltaTime();
        const float length = glm::length(gap);
        bill.SetPosition(length <= step ? transform().position() : bill.position() + gap / length * step);
        co_await engine::NextFrame();
    }
}

void MoneyMagnit::Reflect(engine::Fields& f) {
    f("_attractDuration", _attractDuration);
    f("_followOffsetDistance", _followOffsetDistance);
    f("_speed", _speed);
    f("_scaleReduceDuration", _scaleReduceDuration);
    f("_scaleReduceMoveSpeed", _scaleReduceMoveSpeed);
    f("_takeShakeDuration", _takeShakeDuration);
}
