/*
 * Hides its own object at wake while the unlock rule does not hold, then reveals it on the first
 * rule update that finds it holding. OnWake subscribes OnProgressUpdated, which ends the
 * subscription and starts OpenRoutine. _listening makes sure the listener is removed once, whether
 * the reveal or OnDestroy comes first.
 */
#include "production/StackableProducerUnlocker.h"

#include "platform/data/Fields.h"
#include "platform/tween/Tweens.h"
#include "player/LevelCameraAnimation.h"
#include "production/TemplateKind.h"
#include "unlocking/UnlockRule.h"

void StackableProducerUnlocker::Reflect(engine::Fields& f) {
    f("_stackable", _stackable);
    f("_unlockRule", _unlockRule);
    f("_openAnimation", _openAnimation);
    f("_needShow", _needShow);
    // The remembered kind belongs to the former template; clearing it makes the next Type call
    // read the new one.
    _type.reset();
}

void StackableProducerUnlocker::Configure(engine::Template<Stackable> stackable, UnlockRule* rule,
                                          LevelCameraAnimation* openAnimation, bool needShow) {
    _stackable = stackable;
    _unlockRule = rule;
    _openAnimation = openAnimation;
    _needShow = needShow;
    _type.reset();
}

StackableType StackableProducerUnlocker::Type() const {
    if (!_type) _type = production::KindOf(_stackable);
    return *_type;
}

// A missing rule counts as locked, so OnWake then hides the object without subscribing to
// anything.
bool StackableProducerUnlocker::Unlocked() const { return _unlockRule && _unlockRule->CanUnlock(); }

void StackableProducerUnlocker::OnWake() {
    if (Unlocked()) return;
    if (_unlockRule) {
        _unlockRule->AddUpdateListener(this, &StackableProducerUnlocker::OnProgressUpdated);
        _listening = true;
    }
    transform().SetLocalScale(glm::vec3(0.f));
    object().SetActive(false);
}

void StackableProducerUnlocker::OnDestroy() { StopListening(); }

void StackableProducerUnlocker::StopListening() {
    if (!_listening) return;
    _unlockRule->RemoveUpdateListener(this, &StackableProducerUnlocker::OnProgressUpdated);
    _listening = false;
}

void StackableProducerUnlocker::OnProgressUpdated() {
    if (!Unlocked()) return;
    // Done before the reveal, so that a later update cannot start a second OpenRoutine.
    StopListening();
    // The scale is still zero from OnWake, so switching the object on shows nothing until the
    // tween grows it.
    object().SetActive(true);
    StartRoutine(OpenRoutine());
}

engine::Routine StackableProducerUnlocker::OpenRoutine() {
    const bool show = _needShow && _openAnimation;
    if (show) _openAnimation->LookTo(&object());
    co_await engine::Seconds(kShowDelay);
    engine::Tweens::Scale(transform(), 1.f, kGrowDuration);
    co_await engine::Seconds(kGrowDuration);
    // show was fixed at the start, so the look is reset only if it was turned. The reference is
    // tested again because it may have gone during the 0.2 + 1 seconds of waiting.
    if (show && _openAnimation) _openAnimation->ResetLook();
}
