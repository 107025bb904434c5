#pragma once
// Fades a transparency group in or out, switching whether it takes input. A new fade cuts the one
// still running (killed where it stands, not completed), so the group never jumps to the old
// fade's end first. A plain object owned by the panel or button that fades.

#include "platform/scene/Ref.h"
#include "platform/ui/Group.h"
#include "platform/tween/TweenHandle.h"

namespace engine::ui {
class Group;
}

class FadeAnimation {
public:
    explicit FadeAnimation(engine::ui::Group* canvasGroup) : _canvasGroup(canvasGroup) {}

    // Takes input at once, then fades to fully visible over `duration` seconds.
    void Enable(float duration);
    // Stops taking input at once, then fades out over `duration` seconds.
    void Disable(float duration);
    void Fade(float endValue, float duration);

    bool IsFading() const { return _fadeTweener.IsActive(); }

private:
    engine::Ref<engine::ui::Group> _canvasGroup;
    engine::TweenHandle _fadeTweener;
};
