#pragma once
// The interface's side of the pointer (mouse or touch): which element is under a screen point,
// whether the pointer is over the interface at all (the joystick ignores touches that are), and
// clicks on buttons.
//
// The cast answers with what a walk front to back would stop at - canvases by sorting order,
// then enable order; in each canvas later siblings over earlier ones, children over their parent:
// the first Graphic that is a raycast target, enabled, on an active object, and contains the
// point as drawn. Branches under a Group that does not block raycasts are skipped; with
// RaycastFilter::interactableOnly, so are branches under a non-interactable Group.
//
// The input layer calls Move/Press/Release with screen pixels (bottom-left origin, see Camera.h)
// during the input stage, Move only in frames where the pointer moved. A press starts on the
// button under the pointer; the release clicks it if the pointer is still over that button and it
// can still be used. A press on a graphic that is not part of a usable button is swallowed:
// nothing beneath it is pressed. A press inside a ScrollView that travels more than
// ScrollView::kDragPixels drags the view instead: its button press is dropped. After each frame's destruction (EndFrame) the hover of a hovered
// or pressed button is checked again, so one that moved or vanished under a still pointer lets go;
// a button that appears under a resting pointer lights up at its next move.
//
// Cost: a cast tests each enabled raycast-target graphic once (Graphic::Enabled(), no walk of the
// interface's trees) and places only the hits in the drawing order; it allocates nothing once
// its canvas buffer has grown to the number of canvases. Nothing is cast in a frame where the
// pointer neither moved nor pressed, unless a button is hovered.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/base/WorldContext.h"
#include "platform/scene/Ref.h"
#include "platform/time/FrameSystem.h"

namespace engine::ui {

class Button;
class Canvas;
class Graphic;
class ScrollView;

struct RaycastFilter {
    bool interactableOnly = false;
};

class Pointer : public FrameSystem {
public:
    // The first pointer made in a world becomes its current one.
    Pointer();
    ~Pointer() override;
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    static Pointer* Current() { return WorldContext::Current().Installed<Pointer>(); }
    static void SetCurrent(Pointer* pointer) { WorldContext::Current().Install(pointer); }

    // Topmost hit graphic; nullptr over empty screen.
    Graphic* Raycast(glm::vec2 screen, RaycastFilter filter = {}) const;
    bool IsPointerOverUI(glm::vec2 screen) const { return Raycast(screen) != nullptr; }
    // The button the topmost hit belongs to, usable or not; nullptr when none.
    Button* ButtonAt(glm::vec2 screen) const;

    void Move(glm::vec2 screen);
    void Press(glm::vec2 screen);
    void Release(glm::vec2 screen);
    // Drops a press without clicking (the touch was taken by something else).
    void Cancel();
    // Mouse wheel notches (positive away from the user) over `screen`: the scroll view there
    // scrolls (see ScrollView).
    void Scroll(glm::vec2 screen, float notches);
    // Whether the press in progress has become a scroll view's drag.
    bool isDragging() const { return _dragging; }

    // Casts made so far: what a frame costs the interface (tests, benchmarks).
    int64_t castCount() const { return _casts; }

    glm::vec2 position() const { return _position; }
    bool isDown() const { return _down; }

    void EndFrame() override;

private:
    void SetHovered(Button* button);
    void RefreshPressedLook();

    mutable std::vector<Canvas*> _order; // reused by every cast
    mutable int64_t _casts = 0;
    Ref<Button> _hovered;
    Ref<Button> _pressTarget;
    // A press inside a scroll view may become a drag of it once it travels far enough.
    Ref<ScrollView> _dragView;
    glm::vec2 _pressAt{0.f};
    bool _dragging = false;
    glm::vec2 _position{0.f};
    bool _hasPosition = false;
    bool _down = false;
};

} // namespace engine::ui
