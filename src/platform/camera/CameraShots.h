#pragma once
// Switches between shots by animator trigger names, the way the level's camera rig is authored:
// each shot is a trigger name and a virtual camera. When the Animator sets one of those triggers,
// that shot's priority goes to shownPriority and every other shot's to hiddenPriority; the
// trigger is then consumed (reset), as the transition of a state machine would.
//
// The shown priority defaults to VirtualCamera::kDefaultPriority rather than 100 so that a shot
// raised to 100 by game code (a map reveal) still wins over the rig and hands back to it at 0.
//
// The Animator is the one given, else the one on the same object when the rig is enabled. The
// default shot (else the first) is shown when the rig starts, unless a trigger chose one before.

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {

class Fields;

class CameraShots : public Component {
public:
    // Adds a shot, or re-targets the one of the same trigger.
    void AddShot(std::string trigger, VirtualCamera* camera);
    VirtualCamera* Shot(std::string_view trigger) const;

    Animator* animator() const { return _animator.Get(); }
    void SetAnimator(Animator* animator);

    int shownPriority() const { return _shownPriority; }
    void SetShownPriority(int priority) { _shownPriority = priority; }
    int hiddenPriority() const { return _hiddenPriority; }
    void SetHiddenPriority(int priority) { _hiddenPriority = priority; }

    const std::string& defaultShot() const { return _defaultShot; }
    void SetDefaultShot(std::string trigger) { _defaultShot = std::move(trigger); }

    // Shows the shot of `trigger` directly; false when there is none.
    bool Show(std::string_view trigger);
    // The trigger of the shot shown last; empty before any.
    const std::string& currentShot() const { return _current; }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    // Data lists the shots as {"trigger": ..., "camera": "@Path:VirtualCamera"}. Data cannot
    // merge a trigger listed twice the way AddShot does, so its first entry is the one shown.
    void Reflect(Fields& f);

private:
    struct Entry {
        std::string trigger;
        Ref<VirtualCamera> camera;

        void Reflect(Fields& f);
    };

    void OnTriggerSet(const std::string& trigger);
    void Listen(bool on);

    std::vector<Entry> _shots;
    Ref<Animator> _animator;
    Ref<Animator> _listening;
    int _shownPriority = VirtualCamera::kDefaultPriority;
    int _hiddenPriority = 0;
    std::string _defaultShot;
    std::string _current;
    bool _shownOnce = false;
};

} // namespace engine
