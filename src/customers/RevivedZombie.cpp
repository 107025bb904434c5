/*
 * Replaces the two variable steps of the revive sequence: DigCoffin shows the model at once and
 * ends on the next frame, and OnRun starts the character before the earth opens. The agent
 * switched off in the first is switched on in the second, ahead of Run.
 */
#include "customers/RevivedZombie.h"

#include "graveyard/GraveEarth.h"
#include "platform/data/Fields.h"
#include "platform/navigation/NavAgent.h"

engine::Routine RevivedZombie::DigCoffin() {
    SetAgent(false);
    ShowModel(true);
    co_await engine::NextFrame();
}

// Runs inside the grave's clearing: the character may be gone when it resumes.
engine::Routine RevivedZombie::OnRun() {
    const engine::Ref<RevivedZombie> self(this);
    SetAgent(true);
    Run();
    co_await engine::Seconds(1.f);
    if (!self) co_return;
    if (::GraveEarth* earth = _graveEarth.Get()) earth->DigUp(3.f);
    // Keeps Revive, and with it StartRevive, from ending until two seconds after Run.
    co_await engine::Seconds(1.f);
}

void RevivedZombie::SetAgent(bool on) {
    if (engine::NavAgent* agent = _navMeshAgent.Get()) agent->SetEnabled(on);
}

void RevivedZombie::Reflect(engine::Fields& f) {
    RevivedCustomer::Reflect(f);
    f("_navMeshAgent", _navMeshAgent);
}
