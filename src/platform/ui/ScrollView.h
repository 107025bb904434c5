#pragma once
// A vertical scroll view: its own Rect is the viewport, which clips what it holds (it is a Mask),
// and `content` is a Rect inside it, anchored to the viewport's top with its pivot at its own top,
// as tall as what it holds (a fitting VerticalLayout on it keeps that true). The view owns the
// content's anchoredPosition.y: it is the scroll position, how far the content's top has gone up
// past the viewport's top, in canvas units, kept within [0, MaxScroll()].
//
// The pointer scrolls it (see Pointer): a press inside the viewport that moves more than
// kDragPixels becomes a drag - the content follows the finger, and the button pressed is not
// clicked - and the mouse wheel moves it wheelStep canvas units per notch. Give the viewport a
// graphic (an Image, or a bare Graphic) so a drag between the rows is caught too.
//
// The position is clamped again each late tick, so content that shrinks never leaves a gap.

#include "platform/scene/Ref.h"
#include "platform/ui/Mask.h"

namespace engine {
class Fields;
}

namespace engine::ui {

class Rect;

class ScrollView : public Mask {
public:
    // Screen pixels a press must travel before it becomes a drag.
    static constexpr float kDragPixels = 8.f;

    Rect* content() const { return _content.Get(); }
    void SetContent(Rect* content) { _content = content; }

    float scrollPosition() const { return _position; }
    // Clamped into [0, MaxScroll()] and applied to the content at once.
    void SetScrollPosition(float position);
    void ScrollBy(float canvasUnits) { SetScrollPosition(_position + canvasUnits); }
    // Content height beyond the viewport's (0 when it all fits).
    float MaxScroll() const;

    // The pointer moved `screenDy` pixels up while dragging: the content goes up with it.
    void Drag(float screenDy);
    // Wheel notches, positive away from the user: the content goes down, showing what is above.
    void Wheel(float notches) { ScrollBy(-notches * _wheelStep); }
    // Canvas units per wheel notch (> 0).
    float wheelStep() const { return _wheelStep; }
    void SetWheelStep(float step) { _wheelStep = step > 0.f ? step : 1.f; }

    void OnLateTick(float dt) override;
    void Reflect(Fields& f);

private:
    Ref<Rect> _content;
    float _wheelStep = 60.f;
    float _position = 0.f;
};

} // namespace engine::ui
