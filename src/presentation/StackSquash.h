#pragma once
// A station's pile squashes and stretches when an item joins it or leaves it: lower and wider for a
// moment, then back, so each hand-over is felt at the station as well as seen. One squash at a
// time: items that come faster than a squash lasts ride on the running one instead of stacking
// into a wobble.

#include "platform/tween/TweenHandle.h"
#include "presentation/StackWatcher.h"

class StackSquash : public StackWatcher {
public:
    int SquashCount() const { return _squashes; }

    void Reflect(engine::Fields& f);

protected:
    void StackChanged() override;

private:
    engine::Ref<engine::SceneObject> _target; // the pile's object, squashed in its local scale
    float _amount = 0.14f;                    // how much lower (and wider) at the squash's height
    float _duration = 0.22f;
    engine::TweenHandle _squash;
    int _squashes = 0;
};
