#include "autoplay/Sight.h"

#include <limits>

#include "customers/CashDesk.h"
#include "customers/CashDeskInteractable.h"
#include "customers/CashDeskTombstoneInteractable.h"
#include "customers/CharacterReferences.h"
#include "customers/HumanCustomerInteractable.h"
#include "graveyard/ButtonUpdateGraveyard.h"
#include "graveyard/Gravedigger.h"
#include "graveyard/GravesContainer.h"
#include "levels/LocationTransitionTrigger.h"
#include "money/DroppableDollar.h"
#include "money/MoneyHolder.h"
#include "money/MoneyZone.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "player/PlayerCurrentLocation.h"
#include "player/PlayerMovement.h"
#include "production/Conveyor.h"
#include "production/ConveyorInputInteractable.h"
#include "production/ConveyorOutputInteractable.h"
#include "production/TimerStackableProducer.h"
#include "production/TrashBoxInteractable.h"
#include "shop/AssistantPurchasePresenter.h"
#include "shop/AssistantPurchaseView.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"
#include "unlocking/BuyZonePresenter.h"

namespace autoplay {

namespace {

// The station a pad belongs to: the first ancestor carrying a T.
template <class T> T* OwnerOf(const engine::SceneObject& pad) {
    for (engine::SceneObject* o = pad.parent(); o; o = o->parent())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

} // namespace

glm::vec3 PadPosition(const TimerStackInteractableZone& zone) {
    glm::vec3 p = zone.transform().position();
    p.y = 0.f;
    return p;
}

bool Sight::Look(engine::Scene& scene) {
    player = scene.FindFirst<PlayerMovement>();
    if (!player) return false;
    engine::SceneObject& body = player->object();
    stack = body.GetComponent<StackPresenter>();
    wallet = body.GetComponent<MoneyHolder>();
    location = body.GetComponent<PlayerCurrentLocation>();
    digger = body.GetComponentInChildren<Gravedigger>();
    at = player->transform().position();
    if (!stack || !wallet) return false;

    references = scene.FindFirst<CharacterReferences>();
    sources.clear();
    scene.FindAllOfType(_producers);
    for (TimerStackableProducer* p : _producers)
        if (p->isActiveAndEnabled()) sources.push_back(Source{p, p->Type(), p->MaxCount(), false, 0});
    scene.FindAllOfType(borders);

    // Pads, sorted by what the station behind them does.
    scene.FindAllOfType(_zones);
    workshops.clear();
    furnace.reset();
    urnInput = nullptr;
    urns = references ? references->UrnStack() : nullptr;
    handOvers.clear();
    trash = nullptr;
    Conveyor* furnaceConveyor = references ? references->CrematoryConveyor() : nullptr;
    scene.FindAllOfType(_conveyors);
    for (Conveyor* c : _conveyors) {
        Station s;
        s.conveyor = c;
        s.takes = c->ResourceType();
        s.gives = c->ProducibleType();
        if (c == furnaceConveyor)
            furnace = s;
        else
            workshops.push_back(s);
    }
    auto stationOf = [&](Conveyor* c) -> Station* {
        if (!c) return nullptr;
        if (furnace && furnace->conveyor == c) return &*furnace;
        for (Station& s : workshops)
            if (s.conveyor == c) return &s;
        return nullptr;
    };
    scene.FindAllOfType(_cashDesks);
    desks.clear();
    for (CashDesk* d : _cashDesks)
        desks.push_back(Desk{d, {}});
    for (TimerStackInteractableZone* zone : _zones) {
        if (!zone->isActiveAndEnabled()) continue;
        const engine::SceneObject& pad = zone->object();
        if (auto* in = dynamic_cast<ConveyorInputInteractable*>(zone)) {
            if (Station* s = stationOf(OwnerOf<Conveyor>(pad)))
                s->input = in;
            else if (urns && pad.parent() && pad.parent() == urns->object().parent())
                urnInput = in;
            // Otherwise a grave's pad: the customers lay their goods there, not the player.
        } else if (auto* out = dynamic_cast<ConveyorOutputInteractable*>(zone)) {
            StackPresenter* end = out->ConveyorEndStack();
            if (Station* s = stationOf(OwnerOf<Conveyor>(pad))) {
                s->output = out;
                s->waiting = end ? end->Count() : 0;
            } else if (end && end->Count() > 0) {
                // No machine behind it: a bush, whose grown items are taken here.
                sources.push_back(
                    Source{out, end->Data().front()->Type(), end->Capacity(), true, end->Count()});
            }
        } else if (dynamic_cast<CashDeskInteractable*>(zone) ||
                   dynamic_cast<CashDeskTombstoneInteractable*>(zone)) {
            CashDesk* owner = OwnerOf<CashDesk>(pad);
            for (Desk& d : desks)
                if (d.desk == owner) d.pads.push_back(zone);
        } else if (auto* hand = dynamic_cast<HumanCustomerInteractable*>(zone)) {
            handOvers.push_back(hand);
        } else if (auto* bin = dynamic_cast<TrashBoxInteractable*>(zone)) {
            trash = bin;
        }
    }

    graves = references ? references->GravesContainer() : nullptr;
    button = scene.FindFirst<ButtonUpdateGraveyard>();
    scene.FindAllOfType(piles);
    scene.FindAllOfType(bills);
    scene.FindAllOfType(buyZones);
    std::erase_if(buyZones, [](BuyZonePresenter* z) { return z->IsUnlocked() || !z->isActiveAndEnabled(); });
    assistantSpot = scene.FindFirst<AssistantPurchasePresenter>();
    assistantPanel = scene.FindFirst<AssistantPurchaseView>();
    return true;
}

::Location Sight::LocationOf(const glm::vec3& point) const {
    float best = std::numeric_limits<float>::max();
    ::Location where = ::Location::Shop;
    for (const LocationTransitionTrigger* border : borders) {
        const glm::vec3 b = border->transform().position();
        const float d = std::abs(point.x - b.x) + 0.01f * std::abs(point.z - b.z);
        if (d < best) {
            best = d;
            where = border->location();
        }
    }
    return where;
}

int32_t Sight::Carried(StackableType type) const {
    return stack ? stack->CalculateCount(type) : 0;
}

bool Sight::CarriesNothing() const {
    return !stack || stack->Count() == 0;
}

} // namespace autoplay
