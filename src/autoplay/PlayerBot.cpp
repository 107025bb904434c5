#include "autoplay/PlayerBot.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <limits>

#include "ai/CharacterReferences.h"
#include <typeinfo>

#include "ai/State.h"
#include "customers/CashDesk.h"
#include "customers/Customer.h"
#include "customers/CashDeskInteractable.h"
#include "customers/CashDeskTombstoneInteractable.h"
#include "customers/HumanCustomerInteractable.h"
#include "customers/PurchaseList.h"
#include "graveyard/ButtonUpdateGraveyard.h"
#include "graveyard/Grave.h"
#include "graveyard/Gravedigger.h"
#include "graveyard/GravesContainer.h"
#include "money/DroppableDollar.h"
#include "money/MoneyHolder.h"
#include "money/MoneyZone.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Rect.h"
#include "platform/world/World.h"
#include "player/PlayerCurrentLocation.h"
#include "player/PlayerMovement.h"
#include "production/Conveyor.h"
#include "production/ConveyorInputInteractable.h"
#include "production/ConveyorOutputInteractable.h"
#include "production/TimerStackableProducer.h"
#include "production/TrashBoxInteractable.h"
#include "stacks/StackInteractableZones.h"
#include "shop/AssistantData.h"
#include "shop/AssistantInventory.h"
#include "shop/AssistantPurchasePresenter.h"
#include "shop/AssistantPurchaseView.h"
#include "shop/CostButtonView.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"
#include "unlocking/BuyZone.h"
#include "unlocking/BuyZonePresenter.h"
#include "unlocking/LockedBuyZonePresenter.h"

namespace autoplay {

namespace {

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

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

bool DeskPadTakes(TimerStackInteractableZone* pad, StackPresenter* stack, StackableType type) {
    if (auto* goods = dynamic_cast<CashDeskInteractable*>(pad)) return goods->CanInteract(stack, type);
    if (auto* stones = dynamic_cast<CashDeskTombstoneInteractable*>(pad)) return stones->CanInteract(stack, type);
    return false;
}

// Seconds to walk between two points, roughly (the floor's ways are not straight).
float WalkSeconds(const glm::vec3& a, const glm::vec3& b) { return Flat(a, b) / 4.f; }

} // namespace

PlayerBot::PlayerBot(engine::World& world, uint32_t seed) : _world(world), _random(seed ? seed : 1u) {}

void PlayerBot::AfterLateTick(float dt) {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (_pointerDown) { // a tap is a press on one frame and its release on the next
        input->FeedPointerUp(_pressedAt); // where it went down: a tap, not a drag
        _pointerDown = false;
    }
    const double now = _world.clock().time();
    if (now >= _nextLook || _errand.kind == Kind::None) {
        if (!_sight.Look(_world.scene())) {
            _errand = Errand{};
            return;
        }
        _nextLook = now + kLookInterval;
        _player = _sight.player;
        _digger = _sight.digger;
        _panel = _sight.assistantPanel;
        LogPurchases(now);
        if (_errand.kind != Kind::None && Finished(now)) {
            if (_trace && _errand.kind == Kind::Bury)
                std::fprintf(_trace, "          bury ended: player at (%.2f, %.2f), walker %s, stepping in %d\n",
                             _sight.at.x, _sight.at.z, _walker.Arrived() ? "arrived" : "walking", _errand.pressed);
            if (_trace && _errand.kind == Kind::Take && _walker.Arrived())
                if (auto* out = dynamic_cast<ConveyorOutputInteractable*>(_errand.target.Get()))
                    if (out->ConveyorEndStack() && out->ConveyorEndStack()->Count() > 0 && CanTake(_errand.type) &&
                        _sight.Carried(_errand.type) < _errand.want && !_sight.stack->IsFull() &&
                        out->ConveyorEndStack()->CanRemoveFromStack(_errand.type))
                        std::fprintf(_trace, "          STALL: %s holds %d and gives nothing to a player who stands in it\n",
                                     out->object().name().c_str(), out->ConveyorEndStack()->Count());
            if (_trace && (_errand.kind == Kind::Give || _errand.kind == Kind::Take))
                if (auto* zone = dynamic_cast<TimerStackInteractableZone*>(_errand.target.Get()))
                    std::fprintf(_trace, "          ended on %s: serving %s, player at (%.2f, %.2f)\n",
                                 zone->object().name().c_str(), zone->EnteredStack ? "the player" : "nobody",
                                 _sight.at.x, _sight.at.z);
            _errand = Errand{};
        }
        if (_errand.kind == Kind::None) {
            Think(now);
            if (_trace)
                std::fprintf(_trace, "%8.1f  %-28s at (%5.1f, %5.1f)  carrying %d  wallet %d\n", now, _doingText.c_str(),
                             _errand.at.x, _errand.at.z, _sight.stack->Count(), _sight.wallet->Value());
        }
        if (_errand.kind == Kind::Wait) _idleSeconds += now - _lastThink;
        if (_trace && now >= _nextCensus) {
            _nextCensus = now + (std::getenv("BRIND_CENSUS") ? std::atof(std::getenv("BRIND_CENSUS")) : 60.0);
            std::fprintf(_trace, "  census %.0f:", now);
            for (Customer* c : _world.scene().FindAllOfType<Customer>()) {
                const State* state = c->CurrentState();
                const glm::vec3 p = c->transform().position();
                std::fprintf(_trace, " [%s (%.1f, %.1f) %d", state ? typeid(*state).name() : "-", p.x, p.z,
                             c->object().GetComponent<StackPresenter>() ? c->object().GetComponent<StackPresenter>()->Count() : -1);
                if (auto* st = c->object().GetComponent<StackPresenter>())
                    for (Stackable* it : st->Data()) std::fprintf(_trace, " %d", static_cast<int>(it->Type()));
                for (auto* col : c->object().GetComponentsInChildren<engine::Collider>(true))
                    std::fprintf(_trace, " col%s", col->isActiveAndEnabled() ? "on" : "off");
                std::fprintf(_trace, "]");
            }
            if (_sight.graves)
                for (const auto& g : _sight.graves->Graves())
                    if (g) {
                        std::fprintf(_trace, " {grave (%.0f,%.0f) coffin %d dug %d locked %d", g->transform().position().x,
                                     g->transform().position().z, g->HasCoffin(), g->Dug(), g->IsLocked());
                        for (auto* z : g->object().GetComponentsInChildren<ConveyorInputInteractable>(true))
                            std::fprintf(_trace, " %s:%s%s", z->object().name().c_str(), z->EnteredStack ? "served" : "-",
                                         z->isActiveAndEnabled() ? "" : "(off)");
                        std::fprintf(_trace, "}");
                    }
            for (const Desk& d : _sight.desks) {
                std::fprintf(_trace, " {desk (%.1f) active %d order", d.desk->transform().position().x, d.desk->Active());
                if (const PurchaseList* o = d.desk->PurchaseList())
                    for (const auto& [t, n] : o->Items()) std::fprintf(_trace, " %dx%d", n, static_cast<int>(t));
                std::fprintf(_trace, " places");
                for (const auto& place : d.desk->CoffinStacks()) {
                    std::fprintf(_trace, " |");
                    if (place) for (Stackable* it : place->Data()) std::fprintf(_trace, "%d,", static_cast<int>(it->Type()));
                }
                std::fprintf(_trace, "}");
            }
            if (_sight.furnace)
                std::fprintf(_trace, " {furnace full %d waiting %d}", _sight.furnace->conveyor->FullInput(),
                             _sight.furnace->waiting);
            if (_sight.urns) std::fprintf(_trace, " {urns %d/%d}", _sight.urns->Count(), _sight.urns->Capacity());
            std::fprintf(_trace, "\n");
        }
        _lastThink = now;
    }
    (void)dt;
    Act(now);
}

// --- choosing -------------------------------------------------------------------------------------

void PlayerBot::Think(double now) {
    if (Work(now)) return;
    // Nothing to do: wait by the first desk, where the next customer will want something.
    glm::vec3 spot = _sight.at;
    if (!_sight.desks.empty() && !_sight.desks.front().pads.empty())
        spot = PadPosition(*_sight.desks.front().pads.front()) + glm::vec3(0.f, 0.f, -2.f);
    if (_sight.location && _sight.LocationOf(spot) != _sight.location->Location() && !_sight.CarriesNothing())
        spot = _sight.at;
    Begin(Kind::Wait, nullptr, spot, now);
    _errand.timeout = 1.f;
    _doingText = "wait";
}

bool PlayerBot::Work(double now) {
    if (!_sight.CarriesNothing()) {
        if (Deliver(now)) {
            _stuckGoods = -1.0;
            return true;
        }
        if (_stuckGoods < 0.0) _stuckGoods = now;
    } else {
        _stuckGoods = -1.0;
        _furnaceLoad = false;
    }
    if (ServeFurnace(now)) return true;
    if (ServeDesks(now)) return true;
    if (CollectMoney(now, 30)) return true;
    if (Spend(now)) return true;
    if (TendGraves(now)) return true;
    for (const Desk& d : _sight.desks) {
        const PurchaseList* order = d.desk->Active() ? d.desk->PurchaseList() : nullptr;
        if (!order) continue;
        for (const auto& [type, count] : order->Items())
            if (Wanted(type) > 0 && Produce(now, type, Wanted(type))) return true;
    }
    if (KeepStock(now)) return true;
    if (CollectMoney(now, 1)) return true;
    // Goods nobody has taken for a while keep the hands from everything else: into the bin.
    if (_stuckGoods >= 0.0 && now - _stuckGoods > 12.0 && ThrowAway(now)) return true;
    return false;
}

bool PlayerBot::Deliver(double now) {
    StackPresenter* stack = _sight.stack;
    for (Stackable* item : stack->Data()) {
        const StackableType type = item->Type();
        if (type == StackableType::Urn && _sight.urnInput && _sight.urns && !_sight.urns->IsFull()) {
            Begin(Kind::Give, _sight.urnInput, PadPosition(*_sight.urnInput), now);
            _errand.type = type;
            _doingText = "store urns";
            return true;
        }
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

bool PlayerBot::ServeFurnace(double now) {
    if (!_sight.furnace) return false;
    const Station& furnace = *_sight.furnace;
    // Urns go onto the storage's shelf; with the shelf full they wait in the furnace's output.
    const bool shelfFree = _sight.urns && !_sight.urns->IsFull();
    if (furnace.output && furnace.waiting > 0 && shelfFree && CanTake(StackableType::Urn) &&
        !WouldLeaveWith(PadPosition(*furnace.output))) {
        Begin(Kind::Take, furnace.output, PadPosition(*furnace.output), now);
        _errand.type = StackableType::Urn;
        _errand.want = _sight.Carried(StackableType::Urn) + furnace.waiting;
        _errand.patience = 3.f;
        _doingText = "take urns";
        return true;
    }
    if (!_sight.CarriesNothing() && !_furnaceLoad) return false;
    if (furnace.conveyor->FullInput()) return false;
    for (HumanCustomerInteractable* hand : _sight.handOvers) {
        for (StackableType type : {StackableType::Coffin, StackableType::FlowerCoffin}) {
            if (!hand->CanRemoveFromStack(_sight.stack, type)) continue;
            Begin(Kind::Take, hand, PadPosition(*hand), now);
            _errand.type = type;
            _errand.want = _sight.stack->Capacity();
            _errand.patience = 1.5f;
            _errand.forFurnace = true;
            _doingText = "take coffins from the queue";
            return true;
        }
    }
    return false;
}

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
            _errand.want = _sight.Carried(type) + need;
            _errand.patience = 3.f; // a product comes every 2.5 s
            _doingText = "take products";
            return true;
        }
    }
    return false;
}

bool PlayerBot::TendGraves(double now) {
    GravesContainer* graves = _sight.graves;
    if (!graves || graves->Clearing()) return false;
    Grave* nearest = nullptr;
    for (const auto& ref : graves->Graves()) {
        Grave* g = ref.Get();
        if (!g || !g->CanInteract() || g->IsLocked() || !g->isActiveAndEnabled() || Avoided(g, now)) continue;
        if (!_sight.CarriesNothing() && WouldLeaveWith(g->transform().position())) continue;
        if (!nearest || Flat(g->transform().position(), _sight.at) < Flat(nearest->transform().position(), _sight.at))
            nearest = g;
    }
    if (nearest) {
        const glm::vec3 place = nearest->PlacePoint()->position();
        const glm::vec3 centre = nearest->transform().position();
        glm::vec3 in = centre - place;
        in.y = 0.f;
        in = glm::length(in) > 1e-3f ? glm::normalize(in) : glm::vec3(0.f, 0.f, 1.f);
        Begin(Kind::Bury, nearest, place - in * 0.6f, now);
        _errand.reach = 0.3f;
        _errand.timeout = 40.f;
        _doingText = "bury";
        return true;
    }
    const bool allBuried =
        !graves->Graves().empty() && graves->AllGraves([](const Grave& g) { return g.Buried(); });
    if (allBuried && _sight.urns && _sight.urns->Count() > 0 && _sight.button &&
        (_sight.CarriesNothing() || !WouldLeaveWith(_sight.button->transform().position()))) {
        Begin(Kind::Clear, _sight.button, _sight.button->transform().position(), now);
        _errand.timeout = 30.f;
        _doingText = "clear the graveyard";
        return true;
    }
    return false;
}

bool PlayerBot::CollectMoney(double now, int32_t atLeast) {
    const bool loaded = !_sight.CarriesNothing();
    MoneyZone* bestPile = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (MoneyZone* pile : _sight.piles) {
        if (pile->DollarsValue() < atLeast || pile->Dollars() == 0 || Avoided(pile, now)) continue;
        if (loaded && WouldLeaveWith(pile->transform().position())) continue;
        const float score = Flat(pile->transform().position(), _sight.at) - 0.05f * pile->DollarsValue();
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
    if (atLeast > 1) return false;
    DroppableDollar* bestBill = nullptr;
    for (DroppableDollar* bill : _sight.bills) {
        if (!bill->CanTake() || Avoided(bill, now)) continue;
        if (loaded && WouldLeaveWith(bill->transform().position())) continue;
        if (!bestBill || Flat(bill->transform().position(), _sight.at) < Flat(bestBill->transform().position(), _sight.at))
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

bool PlayerBot::Spend(double now) {
    const int32_t wallet = _sight.wallet->Value();
    if (wallet <= 0) return false;
    BuyZonePresenter* cheapest = nullptr;
    int32_t cheapestCost = std::numeric_limits<int32_t>::max();
    for (BuyZonePresenter* zone : _sight.buyZones) {
        if (auto* locked = dynamic_cast<LockedBuyZonePresenter*>(zone); locked && !locked->CanUnlock()) continue;
        const int32_t cost = zone->Zone() ? zone->Zone()->CurrentCost() : zone->TotalCost();
        if (cost > wallet || cost >= cheapestCost || Avoided(zone, now)) continue;
        if (!_sight.CarriesNothing() && WouldLeaveWith(zone->transform().position())) continue;
        cheapest = zone;
        cheapestCost = cost;
    }
    const AssistantData* offer = _sight.assistantSpot ? _sight.assistantSpot->PurchasableAssistant() : nullptr;
    if (offer && offer->Price() <= wallet && offer->Price() < cheapestCost && !Avoided(_sight.assistantSpot, now) &&
        (_sight.CarriesNothing() || !WouldLeaveWith(_sight.assistantSpot->transform().position()))) {
        Begin(Kind::Assistant, _sight.assistantSpot, _sight.assistantSpot->transform().position(), now);
        _errand.reach = 0.35f;
        _errand.timeout = 40.f;
        _doingText = "buy an assistant";
        return true;
    }
    if (!cheapest) return false;
    Begin(Kind::Pay, cheapest, cheapest->transform().position(), now);
    _paying = cheapest;
    _errand.reach = 0.3f;
    _errand.patience = 3.f; // the zone waits 0.75 s for the player to stand still
    _errand.timeout = 60.f;
    _doingText = "pay " + cheapest->object().name();
    return true;
}

bool PlayerBot::Produce(double now, StackableType product, int32_t count) {
    const Station* s = StationGiving(product);
    if (!s || !s->input || s->conveyor->FullInput()) return false;
    if (WouldLeaveWith(PadPosition(*s->input)) && !_sight.CarriesNothing()) return false;
    const StackableType input = s->takes;
    if (const Source* source = SourceOf(input)) {
        if (!CanTake(input)) return false;
        Begin(Kind::Take, source->zone, PadPosition(*source->zone), now);
        _errand.type = input;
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
    return Produce(now, input, count);
}

bool PlayerBot::KeepStock(double now) {
    // A good player keeps every workshop busy between orders: the next customer is served at once.
    for (const Station& s : _sight.workshops) {
        if (!s.input || !s.output || s.conveyor->FullInput()) continue;
        const int32_t inside = s.conveyor->EndCount();
        if (s.waiting + inside >= 6) continue;
        if (Produce(now, s.gives, 6 - s.waiting)) return true;
    }
    return false;
}

bool PlayerBot::ThrowAway(double now) {
    // Away from the shop the bin is beyond a border, and the border takes the stack off anyway.
    if (!_sight.trash) return false;
    Begin(Kind::Give, _sight.trash, PadPosition(*_sight.trash), now);
    _errand.type = _sight.stack->Data().front()->Type();
    _errand.want = 0;
    _doingText = "throw away";
    return true;
}

// --- what is seen -----------------------------------------------------------------------------------

int32_t PlayerBot::Wanted(StackableType type) const {
    int32_t ordered = 0;
    for (const Desk& d : _sight.desks) {
        const PurchaseList* order = d.desk->Active() ? d.desk->PurchaseList() : nullptr;
        if (order) ordered += order->Count(type);
    }
    return ordered - (_furnaceLoad ? 0 : _sight.Carried(type));
}

const Station* PlayerBot::StationGiving(StackableType type) const {
    for (const Station& s : _sight.workshops)
        if (s.gives == type) return &s;
    return nullptr;
}

const Source* PlayerBot::SourceOf(StackableType type) const {
    const Source* best = nullptr;
    for (const Source& s : _sight.sources)
        if (s.gives == type &&
            (!best || Flat(PadPosition(*s.zone), _sight.at) < Flat(PadPosition(*best->zone), _sight.at)))
            best = &s;
    return best;
}

bool PlayerBot::Avoided(const engine::Component* target, double now) const {
    for (const Avoidance& a : _avoided)
        if (a.target.Get() == target && now < a.until) return true;
    return false;
}

void PlayerBot::Avoid(const engine::Component* target, double now) {
    if (!target) return;
    std::erase_if(_avoided, [now](const Avoidance& a) { return !a.target || now >= a.until; });
    _avoided.push_back(Avoidance{engine::Ref<engine::Component>(const_cast<engine::Component*>(target)), now + 20.0});
}

bool PlayerBot::CanTake(StackableType type) const { return _sight.stack && _sight.stack->CanAddToStack(type); }

bool PlayerBot::WouldLeaveWith(const glm::vec3& to) const {
    if (_sight.CarriesNothing() || !_sight.location) return false;
    return _sight.LocationOf(to) != _sight.location->Location();
}

// --- doing --------------------------------------------------------------------------------------------

void PlayerBot::Begin(Kind kind, engine::Component* target, const glm::vec3& at, double now) {
    _errand = Errand{};
    _errand.kind = kind;
    _errand.target = target;
    _errand.at = glm::vec3(at.x, 0.f, at.z);
    _errand.started = now;
    _errand.changed = now;
    _errand.timeout = std::max(_errand.timeout, 10.f + WalkSeconds(_sight.at, at) * 2.f);
    _errand.lastSignature = Signature();
    _walker.SetTarget(_errand.at, _errand.reach);
}

int64_t PlayerBot::Signature() const {
    const int64_t carried = _sight.stack ? _sight.stack->Count() : 0;
    const int64_t wallet = _sight.wallet ? _sight.wallet->Value() : 0;
    return carried * 1000003 + wallet;
}

bool PlayerBot::Finished(double now) {
    Errand& e = _errand;
    const int64_t signature = Signature();
    if (signature != e.lastSignature) {
        e.lastSignature = signature;
        e.changed = now;
    }
    if (now - e.started > e.timeout || _walker.Dodges() > 12) { // too long, or a spot he cannot reach
        Avoid(e.target.Get(), now);
        return true;
    }
    const bool arrived = _walker.Arrived();
    if (arrived && e.arrived < 0.0) e.arrived = now;
    // Patience counts from the arrival: nothing can happen on a spot before he stands on it.
    const bool tired = arrived && now - std::max(e.changed, e.arrived) > e.patience;
    engine::Component* target = e.target.Get();
    switch (e.kind) {
    case Kind::None:
        return true;
    case Kind::Wait:
        return now - e.started >= e.timeout;
    case Kind::Take:
        // Coffins taken from the queue are for the furnace, however the hand-over ended.
        if (e.forFurnace && _sight.Carried(e.type) > 0) _furnaceLoad = true;
        if (!target || !target->isActiveAndEnabled()) return true;
        if (_sight.stack->IsFull() || _sight.Carried(e.type) >= e.want) return true;
        return tired;
    case Kind::Give:
        if (!target || !target->isActiveAndEnabled()) return true;
        if (_sight.Carried(e.type) == 0) return true;
        return tired;
    case Kind::Pile: {
        auto* pile = static_cast<MoneyZone*>(target);
        if (!pile || (arrived && pile->Dollars() == 0)) return true;
        return tired;
    }
    case Kind::Bill: {
        auto* bill = static_cast<DroppableDollar*>(target);
        return !bill || !bill->CanTake();
    }
    case Kind::Pay: {
        auto* zone = static_cast<BuyZonePresenter*>(target);
        if (!zone || zone->IsUnlocked() || !zone->isActiveAndEnabled()) return true;
        return arrived && _sight.wallet->Value() == 0 ? true : tired;
    }
    case Kind::Bury: {
        auto* grave = static_cast<Grave*>(target);
        if (!grave) return true;
        if (_sight.digger && _sight.digger->Interacting()) return false;
        if (grave->Buried()) return true;
        return !grave->CanInteract() && !grave->Interacting();
    }
    case Kind::Clear: {
        GravesContainer* graves = _sight.graves;
        if (!graves || graves->Clearing()) return true;
        if (!graves->AllGraves([](const Grave& g) { return g.Buried(); })) return true;
        return arrived && now - e.changed > 4.0;
    }
    case Kind::Assistant: {
        auto* spot = static_cast<AssistantPurchasePresenter*>(target);
        if (!spot || !spot->PurchasableAssistant()) return true;
        return spot->PurchasableAssistant()->Price() > _sight.wallet->Value();
    }
    }
    return true;
}

void PlayerBot::Act(double now) {
    engine::Input* input = engine::Input::Current();
    PlayerMovement* player = _player.Get();
    if (!input || !player) return;
    const glm::vec3 at = player->transform().position();
    const engine::NavigationWorld* navigation = engine::NavigationWorld::Current();
    _random = _random * 1664525u + 1013904223u;
    const float random01 = static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);

    switch (_errand.kind) {
    case Kind::None:
        _walker.Stop(*input);
        return;
    case Kind::Bury: {
        auto* grave = static_cast<Grave*>(_errand.target.Get());
        if (_digger && _digger->Interacting()) {
            _walker.Stop(*input);
            return;
        }
        if (!grave) {
            _walker.Stop(*input);
            return;
        }
        if (!_walker.HasTarget() || _walker.Step(at, now, navigation, *input, random01) || _errand.pressed) {
            // At the edge of the pit: step in, so the digging starts as he enters it.
            _errand.pressed = true;
            const glm::vec3 centre = grave->transform().position();
            const glm::vec3 in = centre - at;
            const float d = std::sqrt(in.x * in.x + in.z * in.z);
            if (d < 0.3f) { // inside without digging: out and in again
                _errand.pressed = false;
                _walker.SetTarget(_errand.at, _errand.reach);
                return;
            }
            input->FeedGamepadAxis(engine::GamepadAxis::LeftX, in.x / d * 0.6f);
            input->FeedGamepadAxis(engine::GamepadAxis::LeftY, -in.z / d * 0.6f);
        }
        return;
    }
    case Kind::Assistant: {
        const bool there = _walker.Step(at, now, navigation, *input, random01);
        AssistantPurchaseView* panel = _panel.Get();
        if (!there || !panel || _pointerDown || now - _errand.changed < 0.5) return;
        CostButtonView* cost = panel->CostButton();
        engine::ui::Button* button = cost ? cost->BuyButton() : nullptr;
        if (!button || !button->IsInteractable()) return;
        const auto* rect = button->object().GetComponent<engine::ui::Rect>();
        if (!rect) return;
        const glm::vec2 screen = rect->ScreenPosition();
        const glm::vec2 window(screen.x, input->screenSize().y - screen.y);
        if (_trace) {
            auto* ptr = engine::ui::Pointer::Current();
            auto* hit = ptr ? ptr->ButtonAt(screen) : nullptr;
            std::fprintf(_trace, "          press the buy button at screen (%.0f, %.0f): pointer finds %s\n", screen.x,
                         screen.y, hit ? hit->object().name().c_str() : "nothing");
        }
        input->FeedPointerDown(window);
        _pressedAt = window;
        _pointerDown = true;
        _errand.changed = now;
        return;
    }
    default:
        _walker.Step(at, now, navigation, *input, random01);
        return;
    }
}

void PlayerBot::LogPurchases(double now) {
    for (BuyZonePresenter* zone : _sight.buyZones) {
        const bool known = std::any_of(_shownZones.begin(), _shownZones.end(),
                                       [&](const engine::Ref<engine::Component>& r) { return r.Get() == zone; });
        if (!known) _shownZones.emplace_back(zone);
    }
    for (auto it = _shownZones.begin(); it != _shownZones.end();) {
        auto* zone = static_cast<BuyZonePresenter*>(it->Get());
        // Only what the bot paid for: some zones pay themselves off at the start.
        if (zone && zone->IsUnlocked() && zone == _paying.Get()) {
            const engine::SceneObject* named = &zone->object();
            if (named->name() == "BuyZone" && named->parent()) named = named->parent(); // an entrance's zone
            _purchases.push_back(Purchase{now, named->name(), zone->TotalCost()});
            if (_log)
                std::fprintf(_log, "autoplay: %6.1f min  bought %s for %d\n", now / 60.0, named->name().c_str(),
                             zone->TotalCost());
        }
        if (!zone || zone->IsUnlocked()) it = _shownZones.erase(it);
        else ++it;
    }
    if (AssistantPurchasePresenter* spot = _sight.assistantSpot) {
        const int32_t owned = spot->Inventory() ? spot->Inventory()->Count() : 0;
        if (_assistantsOwned >= 0 && owned > _assistantsOwned) {
            _purchases.push_back(Purchase{now, _offer.empty() ? "an assistant" : _offer, _offerPrice});
            if (_log)
                std::fprintf(_log, "autoplay: %6.1f min  hired %s for %d\n", now / 60.0, _purchases.back().what.c_str(),
                             _offerPrice);
        }
        _assistantsOwned = owned;
        const AssistantData* offer = spot->PurchasableAssistant();
        _offer = offer ? offer->Name() : std::string();
        _offerPrice = offer ? offer->Price() : 0;
    }
}

} // namespace autoplay
