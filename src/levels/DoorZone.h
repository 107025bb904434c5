#pragma once
// The volume in a doorway: it opens the door for every door opener that comes in or stands in it,
// and closes it a while after one leaves. With two in the doorway, the one still inside reopens
// the door on the next physics step after the close; one that comes back before the delay is over
// stops the close, so the door never shuts in its face.
//
// On "Default", where the characters' own colliders are.

#include <string>
#include <string_view>

#include "core/Trigger.h"
#include "levels/DoorOpener.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"

namespace engine {
class Animator;
class Fields;
} // namespace engine

class DoorZone : public Trigger<DoorOpener> {
public:
    static constexpr std::string_view Open = "Open";   // animator trigger
    static constexpr std::string_view Close = "Close"; // animator trigger

    std::string Layer() const override { return "Default"; }

    bool isOpen() const { return _isOpen; }
    bool closePending() const { return IsRunning(_waitClose); }
    // Whether openers may open it now; a locked door says no.
    virtual bool CanOpen() const { return true; }

    void Configure(engine::Animator* animator, float delayBeforeClose = 1.5f);
    void Reflect(engine::Fields& f);

protected:
    void OnEnter(DoorOpener*) override;
    void OnStay(DoorOpener*) override;
    void OnExit(DoorOpener*) override;

private:
    void OpenDoor();
    engine::Routine CloseLater();

    engine::Ref<engine::Animator> _animator;
    float _delayBeforeClose = 1.5f; // seconds after an opener leaves
    bool _isOpen = false;
    engine::RoutineHandle _waitClose;
};
