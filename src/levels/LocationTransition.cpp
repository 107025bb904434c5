/*
 * Reveals a location's entrance when it is unlocked and links a trigger area to the world button
 * in front of it. Unlock handles the one-time reveal, while OnEnable and OnDisable connect and
 * disconnect the trigger and button events. Each reference is optional, and a missing one just
 * drops its part.
 */
#include "levels/LocationTransition.h"

#include "levels/UnlockWorldSpaceButton.h"
#include "money/MoneyHolderTrigger.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"

void LocationTransition::Configure(MoneyHolderTrigger* trigger, UnlockWorldSpaceButton* button,
                                   engine::AnimationPlayer* unlockAnimation, engine::SceneObject* newLocationSign) {
    _trigger = trigger;
    _button = button;
    _unlockAnimation = unlockAnimation;
    _newLocationSign = newLocationSign;
}

engine::SceneObject* LocationTransition::Unlock(engine::SceneObject*, bool onLoad, const std::string&) {
    // Activation comes first, ahead of the animation and the sign routine, and also happens on a
    // restore from the save.
    object().SetActive(true);
    if (!onLoad) {
        if (engine::AnimationPlayer* animation = _unlockAnimation.Get()) {
            // The reveal is the player's default clip, or its only one.
            const std::string& clip = animation->defaultClip();
            // The default clip wins; without one, the first in the list plays. A player with no
            // clips plays nothing and the unlock still completes.
            if (!clip.empty())
                animation->Play(clip);
            else if (!animation->clips().empty())
                animation->Play(animation->clips().front().name);
        }
        // Not awaited: Unlock returns at once while the sign's time runs on.
        StartRoutine(ShowSign());
    }
    return &object();
}

engine::Routine LocationTransition::ShowSign() {
    if (engine::SceneObject* sign = _newLocationSign.Get()) sign->SetActive(true);
    co_await engine::Seconds(kSignSeconds);
    // The sign is fetched anew after the wait, as it may have been destroyed in those 30 seconds.
    if (engine::SceneObject* sign = _newLocationSign.Get()) sign->SetActive(false);
}

// OnDisable unsubscribes through these same fields, so Configure must not swap the trigger or
// button while the entrance is enabled.
void LocationTransition::OnEnable() {
    if (MoneyHolderTrigger* trigger = _trigger.Get()) {
        trigger->Enter.Subscribe(this, &LocationTransition::OnPlayerEnter);
        trigger->Exit.Subscribe(this, &LocationTransition::OnPlayerExit);
    }
    if (UnlockWorldSpaceButton* button = _button.Get()) button->Clicked.Subscribe(this, &LocationTransition::OnButtonClicked);
}

void LocationTransition::OnDisable() {
    if (MoneyHolderTrigger* trigger = _trigger.Get()) {
        trigger->Enter.Unsubscribe(this, &LocationTransition::OnPlayerEnter);
        trigger->Exit.Unsubscribe(this, &LocationTransition::OnPlayerExit);
    }
    if (UnlockWorldSpaceButton* button = _button.Get())
        button->Clicked.Unsubscribe(this, &LocationTransition::OnButtonClicked);
}

void LocationTransition::OnPlayerEnter(MoneyHolder*) {
    if (UnlockWorldSpaceButton* button = _button.Get()) button->Enable();
}

void LocationTransition::OnPlayerExit(MoneyHolder*) {
    if (UnlockWorldSpaceButton* button = _button.Get()) button->Disable();
}

void LocationTransition::Reflect(engine::Fields& f) {
    // The base class's fields are reflected by this call and would be left out without it.
    UnlockableObject::Reflect(f);
    f("_targetLevel", _targetLevel);
    f("_trigger", _trigger);
    f("_button", _button);
    f("_unlockAnimation", _unlockAnimation);
    f("_newLocationSign", _newLocationSign);
}
