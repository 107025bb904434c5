#pragma once
// The crematorium as the tutorial sees it: "put_coffin_in_crematorium" when a coffin lands in the
// furnace, "took_urn_from_crematorium" when an urn is taken from its output, every time while
// enabled.

#include "tutorial/TutorialConveyorWatcher.h"

namespace engine {
class Fields;
}

class TutorialCrematorium : public TutorialConveyorWatcher {
public:
    TutorialCrematorium() : TutorialConveyorWatcher("put_coffin_in_crematorium", "took_urn_from_crematorium") {}

    void Enable() override { Watch(_conveyor.Get()); }
    void Disable() override { StopWatching(); }
    void Reflect(engine::Fields& f);
};
