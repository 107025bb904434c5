#pragma once
// Where an off-screen pointer goes on screen. A movement places the pointer's interface element
// (its pivot, in screen pixels) and says whether it did; the target and the point the pointer is
// seen from come in screen pixels too (z is unused).

#include <glm/glm.hpp>

namespace engine::ui {
class Rect;
}

namespace Source::UI::EnemyPointersUI {

class IPointerMovement {
public:
    virtual ~IPointerMovement() = default;
    virtual bool TryMove(glm::vec3 targetOnScreen, glm::vec3 fromPosition) = 0;
};

// Right on the target.
class OnScreenPointer : public IPointerMovement {
public:
    explicit OnScreenPointer(engine::ui::Rect& transform) : _transform(transform) {}
    bool TryMove(glm::vec3 targetOnScreen, glm::vec3 fromPosition) override;

private:
    engine::ui::Rect& _transform;
};

// Movements that know the rectangle the pointer must keep to.
class BoundariesPointer : public IPointerMovement {
public:
    BoundariesPointer(engine::ui::Rect& transform, const engine::ui::Rect& boundaries)
        : _transform(transform), _boundaries(boundaries) {}

protected:
    engine::ui::Rect& _transform;
    const engine::ui::Rect& _boundaries;
};

// Where the line from the player to the target leaves the rectangle. A target inside it has no
// such place: false, and the pointer stays where it was. When the segment meets several borders
// (it runs through a corner) the last border in order wins.
class OnBoundariesPointer : public BoundariesPointer {
public:
    using BoundariesPointer::BoundariesPointer;
    bool TryMove(glm::vec3 targetOnScreen, glm::vec3 fromPosition) override;
};

// Between two movements: the first's place moved toward the second's by the blend (0: the first,
// 1: the second). When the second does not move the pointer it stays at the first's place. Always
// true. The movements belong to whoever made the blend and must outlive it.
class BlendPointer : public IPointerMovement {
public:
    BlendPointer(engine::ui::Rect& transform, IPointerMovement& first, IPointerMovement& second)
        : _transform(transform), _firstPointerMovement(first), _secondMovement(second) {}
    bool TryMove(glm::vec3 targetOnScreen, glm::vec3 fromPosition) override;
    float BlendValue() const { return _blendValue; }
    void SetBlendValue(float value);

private:
    engine::ui::Rect& _transform;
    IPointerMovement& _firstPointerMovement;
    IPointerMovement& _secondMovement;
    float _blendValue = 0.f;
};

// An OnBoundariesPointer that also writes both points to the engine's debug log (off in play), for
// looking at a misplaced pointer by hand. The line between them is not drawn: the debug lines are
// world-space and these are screen points.
class DebugOnBoundariesPointer : public IPointerMovement {
public:
    explicit DebugOnBoundariesPointer(OnBoundariesPointer& pointer) : _pointer(pointer) {}
    bool TryMove(glm::vec3 targetOnScreen, glm::vec3 fromPosition) override;

private:
    OnBoundariesPointer& _pointer;
};

} // namespace Source::UI::EnemyPointersUI
