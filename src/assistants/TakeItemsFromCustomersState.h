#pragma once
// The crematory worker. While the crematory queue has a customer whose order is done and the
// crematorium's input has room, it stands by the queue taking coffins (the customers' hand-over
// zones fill its stack), loads them into the crematorium with the conveyor reserved, and stands
// off for two seconds once the queue is empty or urns are waiting. Otherwise it fetches the urns
// from the crematorium's output and carries them to the urn storage, unless the storage is full.
//
// With no urn waiting and none carried, fetching and storing urns would end where they begin, so
// only the walk back to the queue is left; it is not asked for again while it is under way or done.
//
// At the urn storage it waits until it carries no urn, rather than until its stack is empty: the
// storage takes urns only, so a coffin still carried (the crematorium's input filled up before the
// stack was emptied) would otherwise hold the worker there for ever.

#include <glm/glm.hpp>

#include "assistants/AssistantJobState.h"

class Conveyor;

class TakeItemsFromCustomersState : public AssistantJobState {
public:
    static constexpr float kQueueDistance = 1.5f; // how far short of the queue it stands
    static constexpr float kFillWait = 2.f;       // seconds at the crematorium after loading
    static constexpr float kStandOffWait = 2.f;   // seconds off once the queue is empty or urns wait

    Conveyor* ReservedConveyor() const { return _crematoryConveyor.Get(); }

protected:
    engine::Routine Process() override;
    void Left() override { ReleaseConveyor(); }

private:
    // Walks to the point kQueueDistance short of the queue on the straight line from here; the
    // collider goes on there.
    void GoToQueue();
    void ReleaseConveyor();

    engine::Ref<Conveyor> _crematoryConveyor;
    glm::vec3 _queueTarget{0.f}; // where the last walk to the queue went
};
