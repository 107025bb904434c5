#pragma once
// A piece of floor that joins the navigation mesh when it appears: a map area revealed by a buy
// zone grows in from nothing, and once it stands at full size the level's mesh is built again so
// characters can walk there. Hidden again, its floor leaves the mesh the same way.
//
// Put it on the root of an area that starts hidden: an area shown from the start is in the mesh
// built at load, and this would only build it a second time.

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace engine {
class Fields;
}

class WalkableArea : public engine::Component {
public:
    // Seconds it waits for its area to reach full size before building without it anyway.
    static constexpr float kMaxGrowWait = 5.f;

    // Whether its floor is in the mesh since it last appeared.
    bool joined() const { return _joined; }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields&) {}

private:
    engine::Routine JoinWhenGrown();
    bool FullSize() const;

    bool _joined = false;
};
