/*
 * Runs the burial job: find a free grave that is ready, lock it, walk to it, wait for the work to
 * end and let it go. The work itself belongs to the Gravedigger component; this routine only
 * watches whether it is still busy. The collider marks arrival, so it has to be off before each
 * walk: Entered sees to that for the first grave and the end of the loop for later ones.
 */
#include "assistants/DigGravesState.h"

#include "ai/AIMovement.h"
#include "assistants/Assistant.h"
#include "customers/CharacterReferences.h"
#include "graveyard/Grave.h"
#include "graveyard/Gravedigger.h"
#include "graveyard/GravesContainer.h"
#include "platform/data/Fields.h"
#include "platform/scene/Transform.h"

void DigGravesState::OnWake() {
    // The base has to run first, since it finds the assistant on which the Gravedigger is looked
    // up.
    AssistantJobState::OnWake();
    if (!_gravedigger)
        if (Assistant* parent = _parent.Get()) _gravedigger = parent->GetComponent<Gravedigger>();
}

Grave* DigGravesState::FindGrave() const {
    const CharacterReferences* references = References();
    const GravesContainer* graves = references ? references->GravesContainer() : nullptr;
    if (!graves) return nullptr;
    for (const auto& g : graves->Graves())
        if (Grave* grave = g.Get(); grave && grave->CanInteract() && !grave->IsLocked()) return grave;
    return nullptr;
}

void DigGravesState::ReleaseGrave() {
    Release(_grave.Get());
    _grave.Reset();
}

engine::Routine DigGravesState::Process() {
    for (;;) {
        co_await engine::Until([this] { return FindGrave() != nullptr; });
        // The wait tells only that some grave was found, so the search is made again to get it.
        Grave* grave = FindGrave();
        if (!grave) continue;
        // Locking before the walk makes other gravediggers' FindGrave skip this grave while the
        // assistant is still on its way.
        Reserve(*grave);
        _grave = grave;

        if (engine::Transform* serve = grave->ServePoint()) {
            const glm::vec3 target = serve->position();
            // Move is used directly instead of MoveAndSwitchOn because the arrival also turns the
            // assistant to face along the serve point.
            if (AIMovement* m = _movement.Get())
                m->Move(target, this).OnComplete([this] {
                    SetCollider(true);
                    // The grave is read through the Ref on arrival, as it may have gone during the
                    // walk.
                    const Grave* g = _grave.Get();
                    if (AIMovement* mover = _movement.Get(); mover && g && g->ServePoint())
                        mover->Look(g->ServePoint()->forward());
                });
        }
        co_await engine::Until([this] { return ColliderOn(); });
        // The work starts only after the collider meets the grave. Without this pause, Interacting
        // could still be false and the grave would be released before the work began.
        co_await engine::Seconds(kWorkStartWait);
        co_await engine::Until([this] {
            const Gravedigger* digger = _gravedigger.Get();
            return !digger || !digger->Interacting();
        });
        ReleaseGrave();
        SetCollider(false);
    }
}

void DigGravesState::Reflect(engine::Fields& f) {
    AssistantJobState::Reflect(f);
    f("_gravedigger", _gravedigger);
}
