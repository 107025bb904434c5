#pragma once
// The liveness block an engine object shares with everything that must outlive it safely: weak
// handles (`Ref<T>`), tweens, event subscriptions. Counted: the object itself plus every holder;
// the last one to let go frees it. `alive` goes false when the object's destruction takes effect.
// It lives below the scene so that events and routines can check a subscriber without knowing it.

#include <cstdint>

namespace engine {

struct LifeBlock {
    uint32_t refs = 1; // the object itself + every holder
    bool alive = true;

    static void Retain(LifeBlock* b) {
        if (b) ++b->refs;
    }
    static void Release(LifeBlock* b) {
        if (b && --b->refs == 0) delete b;
    }
};

} // namespace engine
