#pragma once
// A button standing in the world in front of an entrance. It starts invisible and deaf; Enable()
// fades it in and lets it be clicked, Disable() fades it out and stops it at once. Clicks come from
// its engine button (keyboard, gamepad, a mouse released over it), from UnlockButtonRaycast (a
// touch or mouse press over it) or from Click(); none of them raises Clicked while it is off.
//
// A tap raises Clicked once. The pointer cast clicks on the press, the engine button on the release
// of the same tap; the button remembers the press it was clicked for and lets the release pass
// silently (and the other way round when a quick tap is pressed and released within one frame).

#include <cstdint>
#include <optional>

// FadeAnimation.h builds a Ref<Group> inline from a forward declaration; the full type first.
#include "platform/ui/Group.h"
#include "presentation/FadeAnimation.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Fields;
namespace ui {
class Button;
}
} // namespace engine

class UnlockWorldSpaceButton : public engine::Component {
public:
    engine::Event<> Clicked;

    // True while shown.
    bool CanClick() const { return _canClick; }

    void Enable();
    void Disable();
    // Raises Clicked when it can be clicked; false otherwise.
    bool Click();
    // What the pointer cast does for a press that began this frame over the button: Click(), unless
    // the engine button already clicked for this very tap.
    bool ClickFromPointerCast();
    engine::ui::Button* button() const { return _button.Get(); }

    void Configure(engine::ui::Button* button, engine::ui::Group* canvasGroup, float fadeDuration = 0.5f);

    // Makes its fade and hides itself at once.
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    void Disable(float duration);
    void OnButtonClick();

    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Group> _canvasGroup;
    float _fadeDuration = 0.5f; // seconds
    std::optional<FadeAnimation> _fadeAnimation;
    bool _canClick = false;
    // The pointer cast raised Clicked for a press whose release the engine button has not yet
    // clicked.
    bool _clickedOnPress = false;
    // Frame of the engine button's last click that raised Clicked (0: none yet).
    uint64_t _engineClickFrame = 0;
};
