#pragma once
// An arrow the tutorial points at a place; none hides it.

namespace engine {
class SceneObject;
}

class ITutorialArrow {
public:
    virtual ~ITutorialArrow() = default;
    virtual void SetTarget(engine::SceneObject* target) = 0;
};
