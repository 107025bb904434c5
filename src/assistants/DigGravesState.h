#pragma once
// The gravedigger. It waits for a grave that is ready for burial work (it holds a coffin, has been
// dug and nobody works it) and that nobody holds, reserves the first such grave in the container's
// order, walks to its serve point and switches its collider on there; its burial-work component
// (Gravedigger) starts working as the collider meets the grave. Half a second after arriving it
// waits for the work to end (released at once if the work never started), then releases the grave
// and switches its collider off.

#include "assistants/AssistantJobState.h"

class Grave;
class Gravedigger;

class DigGravesState : public AssistantJobState {
public:
    static constexpr float kWorkStartWait = 0.5f; // seconds from arrival until the work is looked at

    Grave* ReservedGrave() const { return _grave.Get(); }

    void OnWake() override;
    void Reflect(engine::Fields& f);
    void SetGravedigger(Gravedigger* gravedigger) { _gravedigger = gravedigger; }

protected:
    engine::Routine Process() override;
    void Entered() override { SetCollider(false); }
    void Left() override { ReleaseGrave(); }

private:
    // The first grave in order that is ready and free; none when there is none.
    Grave* FindGrave() const;
    void ReleaseGrave();

    engine::Ref<Gravedigger> _gravedigger;
    engine::Ref<Grave> _grave;
};
