/*
 * Forwards calls on a handle to the tween's slot in its manager. Each method first resolves the
 * handle through Target and does nothing, or returns false or 0, when that yields nullptr.
 * Settings are written straight into the slot, while ending a tween goes through the manager,
 * which runs the callbacks and keeps its counts.
 */
#include "platform/tween/TweenHandle.h"

#include <algorithm>
#include <limits>

#include "platform/tween/TweenData.h"
#include "platform/tween/TweenManager.h"

namespace engine {

detail::TweenData* TweenHandle::Target() const {
    // IsLive compares addresses only, so it must come before the pointer is followed: the manager
    // may already be destroyed.
    if (!_manager || !TweenManager::IsLive(_manager)) return nullptr;
    return _manager->Resolve(_index, _generation);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* tw = Target()) tw->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto* tw = Target()) {
        // Any negative count becomes -1, the one form stored for "forever".
        tw->loops = loops < 0 ? -1 : std::max(1, loops);
        tw->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* tw = Target(); tw && !tw->started) tw->delay = std::max(0.f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
    if (auto* tw = Target()) tw->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* tw = Target()) tw->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto* tw = Target()) tw->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    if (auto* tw = Target()) tw->onKill = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (auto* tw = Target()) tw->autoKill = autoKill;
    return *this;
}

void TweenHandle::Complete() {
    if (Target()) _manager->CompleteAt(_index);
}

void TweenHandle::Kill(bool complete) {
    if (Target()) _manager->KillAt(_index, complete);
}

void TweenHandle::Pause() {
    if (auto* tw = Target()) tw->paused = true;
}

void TweenHandle::Play() {
    if (auto* tw = Target()) tw->paused = false;
}

bool TweenHandle::IsActive() const {
    const auto* tw = Target();
    // A dead target is noticed by the manager only when it next handles the tween, so the slot can
    // still resolve until then.
    return tw && detail::TargetAlive(*tw);
}

bool TweenHandle::IsPlaying() const {
    const auto* tw = Target();
    return tw && detail::TargetAlive(*tw) && !tw->paused && !tw->completed;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const auto* tw = Target();
    if (!tw) return 0.f;
    // With a duration of 2, loop 1 and 0.5 elapsed this gives 2.5, or 0.5 without the loops.
    return includeLoops ? static_cast<float>(tw->loop) * tw->duration + tw->elapsed : tw->elapsed;
}

float TweenHandle::Duration(bool includeLoops) const {
    const auto* tw = Target();
    if (!tw) return 0.f;
    if (!includeLoops) return tw->duration;
    return tw->loops < 0 ? std::numeric_limits<float>::infinity() : tw->duration * static_cast<float>(tw->loops);
}

} // namespace engine
