/*
 * Maps animator trigger names to virtual cameras and brings one forward by changing priorities; it
 * moves no camera itself. Enabling subscribes to an animator, a matching trigger reaches Show
 * through OnTriggerSet, and disabling unsubscribes. _listening holds the animator actually
 * subscribed to, which can differ from _animator when that is unset.
 */
#include "platform/camera/CameraShots.h"

#include "platform/data/Fields.h"

namespace engine {

void CameraShots::Entry::Reflect(Fields& f) {
    f("trigger", trigger);
    f("camera", camera);
}

void CameraShots::Reflect(Fields& f) {
    f("_shots", _shots);
    f("_animator", _animator);
    f("_shownPriority", _shownPriority);
    f("_hiddenPriority", _hiddenPriority);
    f("_defaultShot", _defaultShot);
}

void CameraShots::AddShot(std::string trigger, VirtualCamera* camera) {
    for (Entry& e : _shots)
        if (e.trigger == trigger) {
            e.camera = camera;
            return;
        }
    _shots.push_back({std::move(trigger), Ref<VirtualCamera>(camera)});
}

VirtualCamera* CameraShots::Shot(std::string_view trigger) const {
    for (const Entry& e : _shots)
        if (e.trigger == trigger) return e.camera.Get();
    return nullptr;
}

void CameraShots::SetAnimator(Animator* animator) {
    const bool listening = static_cast<bool>(_listening);
    // Unsubscribe before _animator changes and subscribe again after, so the rig hears one
    // animator at a time.
    if (listening) Listen(false);
    _animator = animator;
    if (listening) Listen(true);
}

void CameraShots::Listen(bool on) {
    if (on) {
        Animator* a = _animator ? _animator.Get() : GetComponent<Animator>();
        if (!a) return;
        a->TriggerSet.Subscribe(this, &CameraShots::OnTriggerSet);
        _listening = a;
    } else {
        // A destroyed animator took its event with it.
        if (Animator* a = _listening.Get()) a->TriggerSet.Unsubscribe(this, &CameraShots::OnTriggerSet);
        _listening.Reset();
    }
}

bool CameraShots::Show(std::string_view trigger) {
    const Entry* shown = nullptr;
    for (const Entry& e : _shots)
        if (e.trigger == trigger) {
            shown = &e;
            break;
        }
    if (!shown) return false;
    // The others are lowered first, so a camera listed under two triggers is dropped, then raised,
    // and ends at the shown priority.
    for (const Entry& e : _shots)
        if (VirtualCamera* cam = e.camera.Get(); cam && &e != shown) cam->SetPriority(_hiddenPriority);
    if (VirtualCamera* cam = shown->camera.Get()) cam->SetPriority(_shownPriority);
    _current = shown->trigger;
    _shownOnce = true;
    return true;
}

void CameraShots::OnTriggerSet(const std::string& trigger) {
    if (!Show(trigger)) return;
    // Only a trigger that matched a shot is reset; others stay set for the animator.
    if (Animator* a = _listening.Get()) a->ResetTrigger(trigger);
}

void CameraShots::OnEnable() { Listen(true); }

void CameraShots::OnStart() {
    if (_shownOnce || _shots.empty()) return;
    // An unknown default name makes Show return false, and the first shot is used instead.
    if (_defaultShot.empty() || !Show(_defaultShot)) Show(_shots.front().trigger);
}

void CameraShots::OnDisable() { Listen(false); }

} // namespace engine
