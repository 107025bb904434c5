/*
 * Turns the scene into the lists the bot plans from: stations with their pads and counts, desks,
 * sources, bills, locked buy zones and the player's own components. Look is the entry and picks
 * between two depths. Survey searches the scene, sorts what it finds into stations and ends with a
 * Glance; Glance alone rereads counts and rebuilds the short-lived lists from what the last Survey
 * cached. So a Survey has to succeed before Glance runs, and the player handle is checked first,
 * since the cached pointers belong to the level that was surveyed.
 */
#include "autoplay/Sight.h"

#include <limits>

#include "customers/CashDesk.h"
#include "customers/CashDeskInteractable.h"
#include "customers/CashDeskTombstoneInteractable.h"
#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "customers/CustomerQueue.h"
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
#include "tutorial/TutorialObjectArrow.h"
#include "unlocking/BuyZonePresenter.h"

namespace autoplay {

// Height is dropped to zero, so a pad's position is a point on the ground plane whatever height
// its object sits at.
glm::vec3 PadPosition(const TimerStackInteractableZone& zone) {
    glm::vec3 p = zone.transform().position();
    p.y = 0.f;
    return p;
}

bool Sight::Look(engine::Scene& scene, double now) {
    // The stations only change with a purchase: they are surveyed now and then, and in between
    // a look only reads what moves (stacks, orders, prices) and finds the customers' hand-overs and
    // the loose bills, which come and go.
    if (!_player || now >= _nextSurvey) {
        // When no player is found the handle stays empty, so the next look tries the survey again
        // whatever the interval says.
        if (!Survey(scene)) return false;
        _nextSurvey = now + kSurveyInterval;
        return true;
    }
    Glance(scene);
    // Bringing the due time to now makes the next look take the survey branch; this look still
    // returns what it has just read.
    if (_surveyNow) _nextSurvey = now;
    return true;
}

void Sight::Glance(engine::Scene& scene) {
    at = player->transform().position();
    for (Station& s : workshops) {
        s.waiting = s.output && s.output->ConveyorEndStack() ? s.output->ConveyorEndStack()->Count() : 0;
        // An item the conveyor reports as removed is no longer in the start count but still on its
        // way: 3 at the start plus one removed gives 4 coming.
        s.coming = s.conveyor->StartCount() + (s.conveyor->RemovedItem() ? 1 : 0);
    }
    if (furnace)
        furnace->waiting = furnace->output && furnace->output->ConveyorEndStack()
                               ? furnace->output->ConveyorEndStack()->Count()
                               : 0;
    // Only the growing sources are dropped and rebuilt here; the producers' entries come from
    // Survey and must outlive the glance.
    std::erase_if(sources, [](const Source& s) { return s.grows; });
    for (ConveyorOutputInteractable* bush : _bushes) {
        StackPresenter* end = bush->ConveyorEndStack();
        // A bush's type is read from its first item, so an empty bush is left out of the sources
        // altogether.
        if (bush->isActiveAndEnabled() && end && end->Count() > 0)
            sources.push_back(Source{bush, end->Data().front()->Type(), end->Capacity(), true, end->Count()});
    }
    // The hand-overs are the crematory queue's customers'; the loose bills, thrown by the risen, are
    // looked for once a second (a bill lies for several).
    handOvers.clear();
    if (CustomerQueue* queue = references ? references->CrematoryQueue() : nullptr)
        for (Customer* c : queue->Customers())
            if (auto* hand = c ? c->object().GetComponentInChildren<HumanCustomerInteractable>() : nullptr)
                if (hand->isActiveAndEnabled()) handOvers.push_back(hand);
    // At the bot's look interval of 0.2 s, five glances make that second. The glance that closes a
    // survey counts as well.
    if (++_glances % 5 == 0) {
        scene.FindAllOfType(bills);
        // Bills are kept as handles between searches, because one may be picked up or vanish
        // before the next search.
        _billRefs.assign(bills.begin(), bills.end());
    }
    // The public list is refilled on each glance from the handles, so bills that are gone or
    // cannot be taken drop out without a new search.
    bills.clear();
    for (const engine::Ref<DroppableDollar>& b : _billRefs)
        if (DroppableDollar* bill = b.Get(); bill && bill->CanTake()) bills.push_back(bill);
    buyZones.clear();
    // The flag compares with the count stored by the last survey: 3 locked zones then and 2 now
    // asks for a new one.
    _surveyNow = false;
    for (BuyZonePresenter* z : _allBuyZones) {
        if (!z->isActiveAndEnabled()) continue;
        if (z->IsUnlocked()) continue;
        buyZones.push_back(z);
    }
    // A zone bought since the survey has shown new stations and zones: survey at the next look.
    if (buyZones.size() < _lockedAtSurvey) _surveyNow = true;
}

bool Sight::Survey(engine::Scene& scene) {
    player = scene.FindFirst<PlayerMovement>();
    _player = player;
    if (!player) return false;
    engine::SceneObject& body = player->object();
    stack = body.GetComponent<StackPresenter>();
    wallet = body.GetComponent<MoneyHolder>();
    location = body.GetComponent<PlayerCurrentLocation>();
    digger = body.GetComponentInChildren<Gravedigger>();
    at = player->transform().position();
    // The stack and the wallet are required; the location and the digger may be null and the
    // survey still goes on.
    if (!stack || !wallet) return false;

    references = scene.FindFirst<CharacterReferences>();
    sources.clear();
    scene.FindAllOfType(_producers);
    // Producers get a count of 0 and are marked as not growing, which is what keeps them when
    // Glance clears out the bushes.
    for (TimerStackableProducer* p : _producers)
        if (p->isActiveAndEnabled()) sources.push_back(Source{p, p->Type(), p->MaxCount(), false, 0});
    scene.FindAllOfType(borders);

    // Pads, sorted by what the station behind them does.
    scene.FindAllOfType(_zones);
    std::erase_if(_zones, [](const TimerStackInteractableZone* z) { return !z->isActiveAndEnabled(); });
    _bushes.clear();
    workshops.clear();
    furnace.reset();
    urnInput = nullptr;
    urns = references ? references->UrnStack() : nullptr;
    handOvers.clear();
    trash = nullptr;
    // Without references this is null, matches no conveyor, and all conveyors are listed as
    // workshops.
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
    // Returns pointers into the furnace and the workshops vector, so both must be complete before
    // the first call: adding a workshop later could move the elements.
    auto stationOf = [&](Conveyor* c) -> Station* {
        if (!c) return nullptr;
        if (furnace && furnace->conveyor == c) return &*furnace;
        for (Station& s : workshops)
            if (s.conveyor == c) return &s;
        return nullptr;
    };
    scene.FindAllOfType(_cashDesks);
    desks.clear();
    // Desks are listed before the pads are sorted, since a pad is attached by finding its owner
    // here; one desk can collect several pads.
    for (CashDesk* d : _cashDesks)
        desks.push_back(Desk{d, {}});
    for (TimerStackInteractableZone* zone : _zones) {
        if (!zone->isActiveAndEnabled()) continue;
        const engine::SceneObject& pad = zone->object();
        if (auto* in = dynamic_cast<ConveyorInputInteractable*>(zone)) {
            // The urn storage is no conveyor station, so its pad is recognised by sharing a parent
            // object with the urn stack.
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
            } else if (end) {
                // No machine behind it: a bush, whose grown items are taken here.
                _bushes.push_back(out);
            }
        } else if (dynamic_cast<CashDeskInteractable*>(zone) ||
                   dynamic_cast<CashDeskTombstoneInteractable*>(zone)) {
            CashDesk* owner = OwnerOf<CashDesk>(pad);
            for (Desk& d : desks)
                if (d.desk == owner) d.pads.push_back(zone);
        } else if (auto* bin = dynamic_cast<TrashBoxInteractable*>(zone)) {
            trash = bin;
        }
    }

    graves = references ? references->GravesContainer() : nullptr;
    button = scene.FindFirst<ButtonUpdateGraveyard>();
    scene.FindAllOfType(piles);
    scene.FindAllOfType(_allBuyZones);
    assistantSpot = scene.FindFirst<AssistantPurchasePresenter>();
    assistantPanel = scene.FindFirst<AssistantPurchaseView>();
    tutorialArrow = scene.FindFirst<TutorialObjectArrow>();
    // Has to come after the sorting above, as it reads the stations, bushes, references and buy
    // zones gathered there.
    Glance(scene);
    // Stored after the glance, which is what fills the list. A re-survey flag raised inside that
    // glance has no effect, because Look returns without reading it and the next glance resets it.
    _lockedAtSurvey = buyZones.size();
    return true;
}

::Location Sight::LocationOf(const glm::vec3& point) const {
    // The nearest border decides, with distance along z weighted at a hundredth of x. From x 4, z
    // 0, a border at x 5, z 30 scores 1.3 and beats one at x 2, z 0, which scores 2. On a tie the
    // earlier border stays, and with no borders the answer is Shop.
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

// A missing stack counts as empty hands, in line with Carried returning 0.
bool Sight::CarriesNothing() const {
    return !stack || stack->Count() == 0;
}

} // namespace autoplay
