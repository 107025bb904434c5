#pragma once
// A revived character without a coffin: it stands in the grave with its navigation agent off
// (so the crowd does not push it out of the pit), sets off one frame plus its run delay after its
// creation, and the earth heap opens behind it a second after it set off.

#include "customers/RevivedCustomer.h"

namespace engine {
class NavAgent;
}

class RevivedZombie : public RevivedCustomer {
public:
    void Reflect(engine::Fields& f);

protected:
    engine::Routine OnRun() override;
    engine::Routine DigCoffin() override;

private:
    void SetAgent(bool on);

    engine::Ref<engine::NavAgent> _navMeshAgent;
};
