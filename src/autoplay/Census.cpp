/*
 * Writes the game's state as text into the bot's trace. One function puts customers, graves,
 * desks, workshops, furnace and urn shelf on a single line, taking the customers from the scene
 * and the rest from the bot's last sight. The other adds details on how an errand ended, reading
 * the errand, the walker and the sight. It therefore has to run before the errand is reset, which
 * is the order AfterLateTick keeps.
 */
#include "autoplay/Census.h"

#include <typeinfo>

#include "ai/State.h"
#include "autoplay/PlayerBot.h"
#include "customers/CashDesk.h"
#include "customers/Customer.h"
#include "customers/PurchaseList.h"
#include "graveyard/Grave.h"
#include "graveyard/GravesContainer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "production/Conveyor.h"
#include "production/ConveyorInputInteractable.h"
#include "production/ConveyorOutputInteractable.h"
#include "stacks/StackInteractableZones.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"

namespace autoplay {

void WriteCensus(std::FILE* out, const Sight& sight, engine::Scene& scene, double now) {
    std::fprintf(out, "  census %.0f:", now);
    for (Customer* c : scene.FindAllOfType<Customer>()) {
        const State* state = c->CurrentState();
        const glm::vec3 p = c->transform().position();
        // A customer without a state prints "-", and one without a stack prints -1, which tells it
        // apart from an empty stack's 0.
        std::fprintf(out, " [%s (%.1f, %.1f) %d", state ? typeid(*state).name() : "-", p.x, p.z,
                     c->object().GetComponent<StackPresenter>()
                         ? c->object().GetComponent<StackPresenter>()->Count()
                         : -1);
        // Types are printed as their enum numbers, here and for the desks and workshops below, so
        // a trace has to be read against StackableType.
        if (auto* st = c->object().GetComponent<StackPresenter>())
            for (Stackable* it : st->Data())
                std::fprintf(out, " %d", static_cast<int>(it->Type()));
        for (auto* col : c->object().GetComponentsInChildren<engine::Collider>(true))
            std::fprintf(out, " col%s", col->isActiveAndEnabled() ? "on" : "off");
        std::fprintf(out, "]");
    }
    // The container may hold empty references, which are skipped.
    if (sight.graves)
        for (const auto& g : sight.graves->Graves())
            if (g) {
                std::fprintf(out, " {grave (%.0f,%.0f) coffin %d dug %d locked %d",
                             g->transform().position().x, g->transform().position().z, g->HasCoffin(),
                             g->Dug(), g->IsLocked());
                // "served" means that the pad has a stack entered on it at this moment; "(off)" is
                // added for a pad that is not active.
                for (auto* z : g->object().GetComponentsInChildren<ConveyorInputInteractable>(true))
                    std::fprintf(out, " %s:%s%s", z->object().name().c_str(),
                                 z->EnteredStack ? "served" : "-", z->isActiveAndEnabled() ? "" : "(off)");
                std::fprintf(out, "}");
            }
    for (const Desk& d : sight.desks) {
        std::fprintf(out, " {desk (%.1f) active %d order", d.desk->transform().position().x,
                     d.desk->Active());
        if (const PurchaseList* o = d.desk->PurchaseList())
            for (const auto& [t, n] : o->Items())
                std::fprintf(out, " %dx%d", n, static_cast<int>(t));
        std::fprintf(out, " places");
        // Each place starts with a bar, so its position can be counted: "| 1, | |" would be three
        // places with one item in the first. A missing place and an empty one both print a bare
        // bar.
        for (const auto& place : d.desk->CoffinStacks()) {
            std::fprintf(out, " |");
            if (place)
                for (Stackable* it : place->Data())
                    std::fprintf(out, "%d,", static_cast<int>(it->Type()));
        }
        std::fprintf(out, " stones");
        if (const StackPresenter* stones = d.desk->TombstoneStack()) {
            std::fprintf(out, " %d/%d:", stones->Count(), stones->Capacity());
            for (Stackable* it : stones->Data())
                std::fprintf(out, "%d,", static_cast<int>(it->Type()));
        }
        std::fprintf(out, "}");
    }
    for (const Station& w : sight.workshops)
        std::fprintf(out, " {workshop %d->%d in %d out %d%s}", static_cast<int>(w.takes),
                     static_cast<int>(w.gives), w.conveyor->EndCount(), w.waiting,
                     w.output ? "" : " no-output-pad");
    if (sight.furnace)
        std::fprintf(out, " {furnace full %d waiting %d}", sight.furnace->conveyor->FullInput(),
                     sight.furnace->waiting);
    if (sight.urns) std::fprintf(out, " {urns %d/%d}", sight.urns->Count(), sight.urns->Capacity());
    // The only line break of the census; everything above must stay free of them to keep one
    // census on one line.
    std::fprintf(out, "\n");
}

// Writes to _trace without testing it, so the caller must have checked that there is one.
void PlayerBot::TraceEnd() const {
    // Finished gives an errand up after more than 12 sidesteps; from 5 on they are reported here,
    // even if the errand succeeded.
    if (_walker.Dodges() > 4)
        std::fprintf(_trace, "          BLOCKED: %d sidesteps on the way, player at (%.2f, %.2f)\n",
                     _walker.Dodges(), _sight.at.x, _sight.at.z);
    if (_errand.kind == Kind::Bury)
        std::fprintf(_trace, "          bury ended: player at (%.2f, %.2f), walker %s, stepping in %d\n",
                     _sight.at.x, _sight.at.z, _walker.Arrived() ? "arrived" : "walking", _errand.pressed);
    if (_errand.kind == Kind::Take)
        std::fprintf(_trace, "          took %d of %d wanted\n", _sight.Carried(_errand.type), _errand.want);
    // Reported only when nothing visible explains the missing goods: he has arrived, the output
    // holds items and would part with this type, and he has room and still carries fewer than he
    // wanted.
    if (_errand.kind == Kind::Take && _walker.Arrived())
        if (auto* out = dynamic_cast<ConveyorOutputInteractable*>(_errand.target.Get()))
            if (out->ConveyorEndStack() && out->ConveyorEndStack()->Count() > 0 && CanTake(_errand.type) &&
                _sight.Carried(_errand.type) < _errand.want && !_sight.stack->IsFull() &&
                out->ConveyorEndStack()->CanRemoveFromStack(_errand.type))
                std::fprintf(_trace,
                             "          STALL: %s holds %d and gives nothing to a player who stands in it\n",
                             out->object().name().c_str(), out->ConveyorEndStack()->Count());
    // Tells an errand that ended while the pad was serving a stack from one where the pad never
    // noticed him or had let go of him.
    if ((_errand.kind == Kind::Give || _errand.kind == Kind::Take))
        if (auto* zone = dynamic_cast<TimerStackInteractableZone*>(_errand.target.Get()))
            std::fprintf(_trace, "          ended on %s: serving %s, player at (%.2f, %.2f)\n",
                         zone->object().name().c_str(), zone->EnteredStack ? "the player" : "nobody",
                         _sight.at.x, _sight.at.z);
}

} // namespace autoplay
