// How the bot chooses what to do next: the first thing worth doing, in the order a good player
// would see to them - what is in the hands, the furnace and the desks, money, purchases, graves,
// then keeping the workshops busy.
#include "autoplay/PlayerBot.h"

#include <algorithm>
#include <limits>

#include "customers/CashDesk.h"
#include "customers/CashDeskInteractable.h"
#include "customers/CashDeskTombstoneInteractable.h"
#include "customers/HumanCustomerInteractable.h"
#include "customers/PurchaseList.h"
#include "graveyard/ButtonUpdateGraveyard.h"
#include "graveyard/Grave.h"
#include "graveyard/GravesContainer.h"
#include "money/DroppableDollar.h"
#include "money/MoneyHolder.h"
#include "money/MoneyZone.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "player/PlayerCurrentLocation.h"
#include "production/Conveyor.h"
#include "production/ConveyorInputInteractable.h"
#include "production/ConveyorOutputInteractable.h"
#include "production/TrashBoxInteractable.h"
#include "shop/AssistantData.h"
#include "shop/AssistantPurchasePresenter.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"
#include "unlocking/BuyZone.h"
#include "unlocking/BuyZonePresenter.h"
#include "unlocking/LockedBuyZonePresenter.h"

namespace autoplay {

namespace {

// Deliver looks for an order only for these types; other goods go straight on to the search for a
// workshop.
bool IsGoodsForDesk(StackableType t) {
    switch (t) {
    case StackableType::Coffin:
    case StackableType::FlowerCoffin:
    case StackableType::Bouquet:
    case StackableType::UpgradedBouquet:
    case StackableType::Tombstone:
    case StackableType::UpgradedTombstone:
        return true;
    default:
        return false;
    }
}

// The two kinds of desk pad are tried one after the other because each is asked through its own
// class; a pad of another kind takes nothing.
bool DeskPadTakes(TimerStackInteractableZone* pad, StackPresenter* stack, StackableType type) {
    if (auto* goods = dynamic_cast<CashDeskInteractable*>(pad)) return goods->CanInteract(stack, type);
    if (auto* stones = dynamic_cast<CashDeskTombstoneInteractable*>(pad))
        return stones->CanInteract(stack, type);
    return false;
}

} // namespace

// Called when there is no errand, and leaves one behind: either Work finds something or a short
// wait begins, after which the choice is made anew.
void PlayerBot::Think(double now) {
    if (Work(now)) return;
    // Nothing to do: wait by the first desk, where the next customer will want something.
    glm::vec3 spot = _sight.at;
    // Two units off the pad along z, so that he waits near it and not on it.
    if (!_sight.desks.empty() && !_sight.desks.front().pads.empty())
        spot = PadPosition(*_sight.desks.front().pads.front()) + glm::vec3(0.f, 0.f, -2.f);
    // A wait is not worth a loaded stack: if the spot lies in another location, he stays where he
    // is.
    if (_sight.location && _sight.LocationOf(spot) != _sight.location->Location() && !_sight.CarriesNothing())
        spot = _sight.at;
    Begin(Kind::Wait, nullptr, spot, now);
    // Replaces the timeout Begin worked out, which is at least ten seconds, so that he looks for
    // work again after one.
    _errand.timeout = 1.f;
    _doingText = "wait";
}

// Tries the jobs in order and stops at the first that begins an errand; false means that none did.
// The order is the priority, so moving a line changes how the bot plays. A load in the hands is
// seen to first, because most other jobs need room on the stack or refuse to cross into another
// location with goods.
bool PlayerBot::Work(double now) {
    if (!_sight.CarriesNothing()) {
        // Comes before Deliver, which would otherwise look for a taker for goods already meant for
        // the bin.
        if (_junkLoad && ThrowAway(now)) return true;
        // For a furnace load the clock starts at the first feeding errand and is not set back by
        // the next ones, so Deliver can tell how long the load has been around. Another load that
        // finds a taker stops the clock.
        if (Deliver(now)) {
            // Still carrying after a delivery that moves nothing: the clock of stuck goods runs on.
            if (_errand.kind != Kind::Give || !_furnaceLoad)
                _stuckGoods = -1.0;
            else if (_stuckGoods < 0.0)
                _stuckGoods = now;
            return true;
        }
        // Nobody takes the load: the clock starts, unless it is running, and once it passes three
        // seconds the last step below may throw the goods away.
        if (_stuckGoods < 0.0) _stuckGoods = now;
    } else {
        // The two flags and the clock describe the load in the hands, so they end with it. Left
        // set, they would send the next goods to the furnace or the bin.
        _stuckGoods = -1.0;
        _furnaceLoad = false;
        _junkLoad = false;
    }
    if (FollowArrow(now)) return true;
    // Whatever there is to do where he stands comes first: a walk across the map costs more than
    // any errand.
    const ::Location here = _sight.location ? _sight.location->Location() : ::Location::Shop;
    // The same call comes again further down for when he is elsewhere; here it only moves ahead of
    // the furnace and the desks.
    if (here == ::Location::Graveyard && TendGraves(now)) return true;
    if (ServeFurnace(now)) return true;
    if (ServeDesks(now)) return true;
    // Only piles worth at least 30 interrupt the rest. Smaller ones, and loose bills, wait for the
    // call with 1 below, when production has nothing left to do.
    if (CollectMoney(now, 30)) return true;
    if (Spend(now)) return true;
    if (TendGraves(now)) return true;
    if (ProduceForOrders(now)) return true;
    if (KeepStock(now)) return true;
    if (CollectMoney(now, 1)) return true;
    // Goods nobody has taken for a moment keep the hands from everything else (raw goods do not
    // go with them): into the bin. The next customer hardly ever wants what is left over.
    if (_stuckGoods >= 0.0 && now - _stuckGoods > 3.0 && ThrowAway(now)) return true;
    return false;
}

bool PlayerBot::ProduceForOrders(double now) {
    for (const Desk& d : _sight.desks) {
        const PurchaseList* order = d.desk->Active() ? d.desk->PurchaseList() : nullptr;
        if (!order) continue;
        for (const auto& [type, count] : order->Items()) {
            // What the workshop holds or is making covers the order already.
            const Station* s = StationGiving(type);
            // With 4 ordered, 1 in his hands, 1 waiting at the workshop and 1 being made, Wanted
            // gives 3 and 3 - 2 leaves 1 to produce.
            const int32_t missing = Wanted(type) - (s ? s->waiting + s->coming : 0);
            // If this product cannot be started now, for instance because the workshop's input is
            // full, the next one ordered gets its turn.
            if (missing > 0 && Produce(now, type, missing)) return true;
        }
    }
    return false;
}

// Goes through the stack in its own order, and the first item with a taker decides the errand. The
// errand is for that type only; the rest of a mixed load is looked at again when it ends. False
// means that no item has a taker, or that a furnace load has just been written off.
bool PlayerBot::Deliver(double now) {
    StackPresenter* stack = _sight.stack;
    for (Stackable* item : stack->Data()) {
        const StackableType type = item->Type();
        // Urns come first and need room on the shelf; with the shelf full they fall through to the
        // checks below.
        if (type == StackableType::Urn && _sight.urnInput && _sight.urns && !_sight.urns->IsFull()) {
            Begin(Kind::Give, _sight.urnInput, PadPosition(*_sight.urnInput), now);
            _errand.type = type;
            _doingText = "store urns";
            return true;
        }
        // The test for a clock that is running matters: it stands at -1 when stopped, and from
        // that value the elapsed time would soon look longer than 12 seconds.
        if (_furnaceLoad && _sight.furnace && _sight.furnace->conveyor->FullInput() &&
            now - _stuckGoods > 12.0 && _stuckGoods >= 0.0) {
            // Only marks the load; the trip to the bin is begun by ThrowAway, which Work tries
            // first from its next call on.
            _junkLoad = true; // the furnace has had no room for a while: to the bin with them
            return false;
        }
        // Tested before the desks, so coffins from the queue go to the furnace even while a desk
        // has coffins on order. The input may be full at this point: he then stands at the pad and
        // waits for room.
        if (_furnaceLoad && _sight.furnace && _sight.furnace->input) {
            Begin(Kind::Give, _sight.furnace->input, PadPosition(*_sight.furnace->input), now);
            _errand.type = type;
            _errand.patience = 6.f; // the furnace makes room one coffin at a time
            _doingText = "feed the furnace";
            return true;
        }
        if (IsGoodsForDesk(type)) {
            for (const Desk& d : _sight.desks) {
                // What the order over the desk asks for, not merely what its places could hold.
                const PurchaseList* order = d.desk->Active() ? d.desk->PurchaseList() : nullptr;
                if (!order || order->Count(type) <= 0) continue;
                // The order alone is not enough: the pad must accept this type from this stack
                // now, and lie where he can go without losing the load.
                for (TimerStackInteractableZone* pad : d.pads)
                    if (DeskPadTakes(pad, stack, type) && !WouldLeaveWith(PadPosition(*pad))) {
                        Begin(Kind::Give, pad, PadPosition(*pad), now);
                        _errand.type = type;
                        _doingText = "deliver";
                        return true;
                    }
            }
        }
        // Into a workshop that makes something of it: the one whose product is wanted first.
        const Station* best = nullptr;
        for (const Station& s : _sight.workshops) {
            if (s.takes != type || !s.input || s.conveyor->FullInput()) continue;
            if (WouldLeaveWith(PadPosition(*s.input))) continue;
            // Only a strictly higher demand replaces the choice, so on a tie the earlier workshop
            // stays. Demand may be zero or below; a workshop that can use the goods is fed all the
            // same.
            if (!best || Wanted(s.gives) > Wanted(best->gives)) best = &s;
        }
        if (best) {
            Begin(Kind::Give, best->input, PadPosition(*best->input), now);
            _errand.type = type;
            _errand.patience = 3.f;
            _doingText = "feed a workshop";
            return true;
        }
    }
    return false;
}

// Empties the furnace before filling it: finished urns are fetched first, and only then are
// coffins taken from the customers. Carrying either on to its destination is left to Deliver.
bool PlayerBot::ServeFurnace(double now) {
    if (!_sight.furnace) return false;
    const Station& furnace = *_sight.furnace;
    // Urns go onto the storage's shelf; with the shelf full they wait in the furnace's output.
    const bool shelfFree = _sight.urns && !_sight.urns->IsFull();
    if (furnace.output && furnace.waiting > 0 && shelfFree && CanTake(StackableType::Urn) &&
        !WouldLeaveWith(PadPosition(*furnace.output))) {
        Begin(Kind::Take, furnace.output, PadPosition(*furnace.output), now);
        _errand.type = StackableType::Urn;
        // The goal of a Take is a total in the hands, not an addition: with 2 urns carried and 3
        // waiting it is 5.
        _errand.want = _sight.Carried(StackableType::Urn) + furnace.waiting;
        _errand.patience = 3.f;
        _doingText = "take urns";
        return true;
    }
    // _furnaceLoad speaks for the whole stack, so coffins are taken only into empty hands or on
    // top of other furnace coffins. Mixed with ordered goods, they would send those to the furnace
    // too.
    if (!_sight.CarriesNothing() && !_furnaceLoad) return false;
    // With the shelf and the furnace full, the queue would wait for good (and the spawner with it):
    // the coffins are taken all the same and go to the bin.
    const bool full = furnace.conveyor->FullInput();
    // A load for the furnace is already waiting for room, so adding to it would not help.
    if (full && _furnaceLoad) return false;
    for (HumanCustomerInteractable* hand : _sight.handOvers) {
        for (StackableType type : {StackableType::Coffin, StackableType::FlowerCoffin}) {
            if (!hand->CanRemoveFromStack(_sight.stack, type)) continue;
            Begin(Kind::Take, hand, PadPosition(*hand), now);
            _errand.type = type;
            // Takes as many as fit; in practice the errand ends when the stack is full or when no
            // coffin has come for the 1.5 seconds below.
            _errand.want = _sight.stack->Capacity();
            _errand.patience = 1.5f;
            // Just one of the two is set. Finished turns it into _furnaceLoad or _junkLoad once
            // coffins are really in the hands, so a trip that brings nothing leaves no flag
            // behind.
            _errand.forFurnace = !full;
            _errand.junk = full;
            _doingText = full ? "take coffins for the bin" : "take coffins from the queue";
            return true;
        }
    }
    return false;
}

// Only fetches finished products for the open orders; handing them over is Deliver's part, the
// next time Work runs with something in the hands.
bool PlayerBot::ServeDesks(double now) {
    for (const Desk& d : _sight.desks) {
        const PurchaseList* order = d.desk->Active() ? d.desk->PurchaseList() : nullptr;
        if (!order) continue;
        for (const auto& [type, count] : order->Items()) {
            const int32_t need = Wanted(type);
            if (need <= 0 || !CanTake(type)) continue;
            const Station* s = StationGiving(type);
            if (!s || !s->output || s->waiting <= 0 || WouldLeaveWith(PadPosition(*s->output))) continue;
            Begin(Kind::Take, s->output, PadPosition(*s->output), now);
            _errand.type = type;
            // Wanted has already taken off what he carries, so it is added back to get a total: 3
            // ordered and 1 in hand gives a need of 2 and a goal of 3. The goal may exceed what is
            // waiting now.
            _errand.want = _sight.Carried(type) + need;
            _errand.patience = 3.f; // a product comes every 2.5 s
            _doingText = "take products";
            return true;
        }
    }
    return false;
}

// Buries at the nearest free grave, or clears the graveyard when no grave is left to bury in.
// While a clearing is under way it does nothing.
bool PlayerBot::TendGraves(double now) {
    GravesContainer* graves = _sight.graves;
    if (!graves || graves->Clearing()) return false;
    Grave* nearest = nullptr;
    for (const auto& ref : graves->Graves()) {
        Grave* g = ref.Get();
        // Avoided graves are those an earlier errand timed out on or could not reach; skipping
        // them for a while keeps him from choosing the same nearest grave again and again.
        if (!g || !g->CanInteract() || g->IsLocked() || !g->isActiveAndEnabled() || Avoided(g, now)) continue;
        if (!_sight.CarriesNothing() && WouldLeaveWith(g->transform().position())) continue;
        if (!nearest || GroundDistance(g->transform().position(), _sight.at) <
                            GroundDistance(nearest->transform().position(), _sight.at))
            nearest = g;
    }
    if (nearest) {
        const glm::vec3 place = nearest->PlacePoint()->position();
        const glm::vec3 centre = nearest->transform().position();
        // The direction from the place point to the grave's centre, flat on the ground. Should the
        // two points coincide, normalizing would divide by zero, so the z axis is taken instead.
        glm::vec3 in = centre - place;
        in.y = 0.f;
        in = glm::length(in) > 1e-3f ? glm::normalize(in) : glm::vec3(0.f, 0.f, 1.f);
        // He aims 0.6 short of the place point, outside the pit: with the place at z 0 and the
        // centre at z 2 he walks to z -0.6. Act takes over there and pushes him in.
        Begin(Kind::Bury, nearest, place - in * 0.6f, now);
        _errand.reach = 0.3f;
        // This has to cover the walk and the digging, as Finished checks the timeout before it
        // asks whether the digger is still at work.
        _errand.timeout = 40.f;
        _doingText = "bury";
        return true;
    }
    const bool allBuried =
        !graves->Graves().empty() && graves->AllGraves([](const Grave& g) { return g.Buried(); });
    // Clearing needs every grave buried and at least one urn on the shelf; a graveyard without
    // graves does not count as buried.
    if (allBuried && _sight.urns && _sight.urns->Count() > 0 && _sight.button &&
        (_sight.CarriesNothing() || !WouldLeaveWith(_sight.button->transform().position()))) {
        Begin(Kind::Clear, _sight.button, _sight.button->transform().position(), now);
        _errand.timeout = 30.f;
        _doingText = "clear the graveyard";
        return true;
    }
    return false;
}

// Looks for piles worth at least the given amount and, only when that amount is 1 or less, for
// loose bills after them. With a load he leaves money in other locations alone.
bool PlayerBot::CollectMoney(double now, int32_t atLeast) {
    const bool loaded = !_sight.CarriesNothing();
    MoneyZone* bestPile = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (MoneyZone* pile : _sight.piles) {
        if (pile->DollarsValue() < atLeast || pile->Dollars() == 0 || Avoided(pile, now)) continue;
        if (loaded && WouldLeaveWith(pile->transform().position())) continue;
        // Each dollar makes up for 0.05 units of way, and the lowest score wins: 100 dollars at
        // distance 10 score 5 and beat 20 dollars at distance 7, which score 6.
        const float score =
            GroundDistance(pile->transform().position(), _sight.at) - 0.05f * pile->DollarsValue();
        if (score < bestScore) {
            bestScore = score;
            bestPile = pile;
        }
    }
    if (bestPile) {
        Begin(Kind::Pile, bestPile, bestPile->transform().position(), now);
        _errand.reach = 0.4f;
        _errand.patience = 1.5f;
        _doingText = "collect a pile";
        return true;
    }
    // The early call is for large piles only; single bills are not worth leaving an order for.
    if (atLeast > 1) return false;
    DroppableDollar* bestBill = nullptr;
    for (DroppableDollar* bill : _sight.bills) {
        if (!bill->CanTake() || Avoided(bill, now)) continue;
        if (loaded && WouldLeaveWith(bill->transform().position())) continue;
        if (!bestBill || GroundDistance(bill->transform().position(), _sight.at) <
                             GroundDistance(bestBill->transform().position(), _sight.at))
            bestBill = bill;
    }
    if (bestBill) {
        Begin(Kind::Bill, bestBill, bestBill->transform().position(), now);
        _errand.reach = 0.6f;
        _errand.timeout = 15.f;
        _doingText = "pick up bills";
        return true;
    }
    return false;
}

// Buys the cheapest thing he can pay in full from the wallet, out of buy zones, upgrades and the
// assistant on offer. Nothing is begun on a part of the price.
bool PlayerBot::Spend(double now) {
    const int32_t wallet = _sight.wallet->Value();
    if (wallet <= 0) return false;
    BuyZonePresenter* cheapest = nullptr;
    // The largest value stands for no affordable zone, so the price comparisons below work without
    // a case of their own.
    int32_t cheapestCost = std::numeric_limits<int32_t>::max();
    for (BuyZonePresenter* zone : _sight.buyZones) {
        if (auto* locked = dynamic_cast<LockedBuyZonePresenter*>(zone); locked && !locked->CanUnlock())
            continue;
        const int32_t cost = zone->Zone() ? zone->Zone()->CurrentCost() : zone->TotalCost();
        if (cost > wallet || cost >= cheapestCost || Avoided(zone, now)) continue;
        if (!_sight.CarriesNothing() && WouldLeaveWith(zone->transform().position())) continue;
        cheapest = zone;
        cheapestCost = cost;
    }
    const AssistantData* offer =
        _sight.assistantSpot ? _sight.assistantSpot->PurchasableAssistant() : nullptr;
    // The limit is the lower of the zone's cost and the assistant's price, if he can afford that:
    // with 250 in the wallet, a zone at 300 and an assistant at 200, it is 200.
    if (BuyUpgrade(now, offer && offer->Price() <= wallet ? std::min(cheapestCost, offer->Price()) : cheapestCost))
        return true;
    // At equal prices the zone wins. If the cheaper assistant is being avoided, or lies in another
    // location while he is loaded, the zone is paid instead.
    if (offer && offer->Price() <= wallet && offer->Price() < cheapestCost &&
        !Avoided(_sight.assistantSpot, now) &&
        (_sight.CarriesNothing() || !WouldLeaveWith(_sight.assistantSpot->transform().position()))) {
        Begin(Kind::Assistant, _sight.assistantSpot, _sight.assistantSpot->transform().position(), now);
        _errand.reach = 0.35f;
        _errand.timeout = 40.f;
        _doingText = "buy an assistant";
        return true;
    }
    if (!cheapest) return false;
    Begin(Kind::Pay, cheapest, cheapest->transform().position(), now);
    // LogPurchases reports only zones listed here, so the entry has to be made before the money is
    // paid; the search keeps each zone in the list once.
    if (std::none_of(_paidInto.begin(), _paidInto.end(), [&](const auto& r) { return r.Get() == cheapest; }))
        _paidInto.emplace_back(cheapest);
    _errand.reach = 0.3f;
    _errand.patience = 3.f; // the zone waits 0.75 s for the player to stand still
    _errand.timeout = 60.f;
    _doingText = "pay " + cheapest->object().name();
    return true;
}

// Works backwards from the product to the first thing he can fetch for it: raw goods from a
// source, or the goods another workshop has made. It begins only the fetching; once the goods are
// in his hands, Deliver brings them to a workshop. False means that nothing can be done for this
// product now.
bool PlayerBot::Produce(double now, StackableType product, int32_t count) {
    const Station* s = StationGiving(product);
    if (!s || !s->input || s->conveyor->FullInput()) return false;
    if (WouldLeaveWith(PadPosition(*s->input)) && !_sight.CarriesNothing()) return false;
    const StackableType input = s->takes;
    if (const Source* source = SourceOf(input)) {
        if (!CanTake(input)) return false;
        Begin(Kind::Take, source->zone, PadPosition(*source->zone), now);
        _errand.type = input;
        // A source that grows can give only what is there now, while another is asked for at least
        // its most. With count 2, most 5, a capacity of 10 and 1 carried, the latter gives a goal
        // of 1 + 5 = 6.
        const int32_t there = source->grows ? source->waiting : std::max(count, source->most);
        _errand.want = _sight.Carried(input) + std::min(_sight.stack->Capacity(), there);
        _errand.patience = 1.5f;
        _doingText = "fetch raw goods";
        return true;
    }
    // A product made of another product (the upgraded workshops).
    const Station* from = StationGiving(input);
    if (!from) return false;
    if (from->output && from->waiting > 0 && CanTake(input)) {
        Begin(Kind::Take, from->output, PadPosition(*from->output), now);
        _errand.type = input;
        _errand.want = _sight.Carried(input) + std::min(count, from->waiting);
        _errand.patience = 3.f;
        _doingText = "take goods to upgrade";
        return true;
    }
    // The goods to be upgraded are not ready, so they are produced first, one for each product
    // wanted. This ends only because the chain leads to a source or to goods without a workshop;
    // recipes must not form a circle.
    return Produce(now, input, count);
}

bool PlayerBot::KeepStock(double now) {
    // A good player keeps every workshop busy between orders: the next customer is served at once.
    for (const Station& s : _sight.workshops) {
        if (!s.input || !s.output || s.conveyor->FullInput()) continue;
        // Six products, finished or under way, count as stock enough for one workshop.
        if (s.waiting + s.coming >= 6) continue;
        if (Produce(now, s.gives, 6 - s.waiting)) return true;
    }
    return false;
}

// Needs something on the stack, since the first item is read below. Work keeps to that: it calls
// this with a load in the hands or with the clock of stuck goods running, which empty hands stop.
bool PlayerBot::ThrowAway(double now) {
    // Away from the shop the bin is beyond a border, and the border takes the stack off anyway.
    if (!_sight.trash) return false;
    Begin(Kind::Give, _sight.trash, PadPosition(*_sight.trash), now);
    // The errand follows the first item's type and ends when none of that type is left; whatever
    // else is on the stack is decided by the next call of Work.
    _errand.type = _sight.stack->Data().front()->Type();
    _errand.want = 0;
    _doingText = "throw away";
    return true;
}

} // namespace autoplay
