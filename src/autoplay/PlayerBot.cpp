/*
 * Plays the game for the player by feeding the stick and the pointer. AfterLateTick runs the
 * cycle: at intervals it looks at the scene, asks Finished about the current errand and lets Think
 * begin the next, and then Act steers or taps. The errand ties these together: Begin fills it, Act
 * carries it out and Finished closes it. The sight must be fresh before Finished and Think read
 * it, and the lists of avoided targets and paid zones outlive single errands.
 */
#include "autoplay/PlayerBot.h"

#include "autoplay/Census.h"

#include <algorithm>
#include <cstdlib>

#include "customers/CashDesk.h"
#include "customers/PurchaseList.h"
#include "graveyard/Grave.h"
#include "graveyard/Gravedigger.h"
#include "graveyard/GravesContainer.h"
#include "money/DroppableDollar.h"
#include "money/MoneyHolder.h"
#include "money/MoneyZone.h"
#include "platform/input/Input.h"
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
#include "production/ConveyorOutputInteractable.h"
#include "shop/AssistantData.h"
#include "shop/AssistantInventory.h"
#include "shop/AssistantPurchasePresenter.h"
#include "shop/AssistantPurchaseView.h"
#include "shop/CostButtonView.h"
#include "shop/MenuView.h"
#include "shop/ShopPresenter.h"
#include "stacks/StackInteractableZones.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"
#include "unlocking/BuyZone.h"
#include "unlocking/BuyZonePresenter.h"
#include "unlocking/LockedBuyZonePresenter.h"

namespace autoplay {

namespace {

// Seconds to walk between two points, roughly (the floor's ways are not straight).
float WalkSeconds(const glm::vec3& a, const glm::vec3& b) {
    // Assumes four units a second. Only the timeout in Begin is built on it, so a rough figure
    // will do.
    return GroundDistance(a, b) / 4.f;
}

} // namespace

PlayerBot::PlayerBot(engine::World& world, uint32_t seed) : _world(world), _random(seed ? seed : 1u) {}

void PlayerBot::AfterLateTick(float dt) {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (_pointerDown) {                   // a tap is a press on one frame and its release on the next
        input->FeedPointerUp(_pressedAt); // where it went down: a tap, not a drag
        _pointerDown = false;
    }
    const double now = _world.clock().time();
    // A menu he did not come for (the shop's rug opens one under anyone who stops on it) is
    // closed before anything else: while it is open the stick moves nobody.
    if (now >= _nextLook) _upgrades.Look(_world.scene()); // a scan only while the shop is not found yet
    // Taps are kept at least one look interval apart. While the menu is open the method returns
    // here, so there is no look and no steering, but the errand's clock runs on and it may time
    // out once the menu is gone.
    if (_errand.kind != Kind::Upgrade && _upgrades.MenuOpen()) {
        if (MenuView* menu = _upgrades.menu.Get(); menu && menu->CloseButton() && !_pointerDown &&
                                                   now - _upgrades.lastTap >= kLookInterval)
            Tap(*menu->CloseButton(), *input, now);
        return;
    }
    // A pad hands over an item every 0.15 s: the bot steps off in the frame it has what it came
    // for, not at its next glance, or it walks away with more than any order wants.
    if (_errand.kind == Kind::Take && TookEnough()) _nextLook = now;
    // Without an errand he looks at once instead of waiting for the interval.
    if (now >= _nextLook || _errand.kind == Kind::None) {
        // Without a usable sight the errand is dropped, and _nextLook stays where it was, so the
        // next frame tries again.
        if (!_sight.Look(_world.scene(), now)) {
            _errand = Errand{};
            return;
        }
        _nextLook = now + kLookInterval;
        // Act also runs on the frames between looks, so what it needs is kept here and tested
        // there before use.
        _player = _sight.player;
        _digger = _sight.digger;
        _panel = _sight.assistantPanel;
        LogPurchases(now);
        if (_errand.kind != Kind::None && Finished(now)) {
            if (_trace) TraceEnd();
            _errand = Errand{};
        }
        // Not an else to the check above: an errand that has just ended is followed by a new one
        // in the same frame.
        if (_errand.kind == Kind::None) {
            Think(now);
            if (_trace) {
                std::fprintf(_trace, "%8.1f  %-28s at (%5.1f, %5.1f)  carrying %d  wallet %d  from (%.1f, %.1f) [", now,
                             _doingText.c_str(), _errand.at.x, _errand.at.z, _sight.stack->Count(),
                             _sight.wallet->Value(), _sight.at.x, _sight.at.z);
                for (const Stackable* item : _sight.stack->Data())
                    std::fprintf(_trace, " %d", static_cast<int>(item->Type()));
                std::fprintf(_trace, " ]\n");
            }
        }
        // Idle time is added up look by look: if he is waiting now, the whole time since the
        // previous look counts.
        if (_errand.kind == Kind::Wait) _idleSeconds += now - _lastThink;
        if (_trace && now >= _nextCensus) {
            // Read from the environment once for the whole run. atof gives 0 for text that is no
            // number, and zero or less falls back to 60 seconds.
            static const double interval =
                std::getenv("BRIND_CENSUS") ? std::atof(std::getenv("BRIND_CENSUS")) : 60.0;
            _nextCensus = now + (interval > 0.0 ? interval : 60.0);
            WriteCensus(_trace, _sight, _world.scene(), now);
        }
        _lastThink = now;
    }
    (void)dt;
    Act(now);
}

// --- what is seen -----------------------------------------------------------------------------------

int32_t PlayerBot::Wanted(StackableType type) const {
    int32_t ordered = 0;
    for (const Desk& d : _sight.desks) {
        const PurchaseList* order = d.desk->Active() ? d.desk->PurchaseList() : nullptr;
        if (order) ordered += order->Count(type);
    }
    // May be negative when he carries more than is ordered. Coffins for the furnace do not count
    // towards orders: with 3 coffins ordered and 1 in his hands the result is 2, but with a
    // furnace load it stays 3.
    return ordered - (_furnaceLoad ? 0 : _sight.Carried(type));
}

const Station* PlayerBot::StationGiving(StackableType type) const {
    // The first workshop with this product is the answer, even if a later one is nearer or less
    // busy.
    for (const Station& s : _sight.workshops)
        if (s.gives == type) return &s;
    return nullptr;
}

// Unlike the workshops, sources are chosen by distance from where he stood at the last look.
const Source* PlayerBot::SourceOf(StackableType type) const {
    const Source* best = nullptr;
    for (const Source& s : _sight.sources)
        if (s.gives == type && (!best || GroundDistance(PadPosition(*s.zone), _sight.at) <
                                             GroundDistance(PadPosition(*best->zone), _sight.at)))
            best = &s;
    return best;
}

bool PlayerBot::Avoided(const engine::Component* target, double now) const {
    for (const Avoidance& a : _avoided)
        if (a.target.Get() == target && now < a.until) return true;
    return false;
}

// Keeps a target out of the choice for 20 seconds. Expired and dead entries are cleared out here
// only, which is enough because Avoided checks the time itself. A missing target, as in a wait, is
// ignored.
void PlayerBot::Avoid(const engine::Component* target, double now) {
    if (!target) return;
    std::erase_if(_avoided, [now](const Avoidance& a) { return !a.target || now >= a.until; });
    _avoided.push_back(
        Avoidance{engine::Ref<engine::Component>(const_cast<engine::Component*>(target)), now + 20.0});
}

// The goal includes what he carried before the errand. A missing stack counts as enough, which
// ends the errand instead of leaving it open.
bool PlayerBot::TookEnough() const {
    const StackPresenter* stack = _sight.stack;
    return !stack || stack->IsFull() || _sight.Carried(_errand.type) >= _errand.want;
}

bool PlayerBot::CanTake(StackableType type) const {
    return _sight.stack && _sight.stack->CanAddToStack(type);
}

// Tells whether going there would take a load across into another location. With empty hands, or
// when the location is not known, the answer is no.
bool PlayerBot::WouldLeaveWith(const glm::vec3& to) const {
    if (_sight.CarriesNothing() || !_sight.location) return false;
    return _sight.LocationOf(to) != _sight.location->Location();
}

// --- doing --------------------------------------------------------------------------------------------

void PlayerBot::Begin(Kind kind, engine::Component* target, const glm::vec3& at, double now) {
    // Starts from a fresh errand, so no goal, patience or flag of the last one survives. For the
    // same reason callers must set their own values after Begin, not before.
    _errand = Errand{};
    _errand.kind = kind;
    _errand.target = target;
    _errand.at = glm::vec3(at.x, 0.f, at.z);
    _errand.started = now;
    _errand.changed = now;
    // Twice the expected walk plus ten seconds: 40 units take about 10 seconds and give 30. A
    // caller that sets a timeout afterwards replaces this one.
    _errand.timeout = std::max(_errand.timeout, 10.f + WalkSeconds(_sight.at, at) * 2.f);
    // The starting point for noticing progress; without it the first check in Finished would take
    // the state he began in for a change.
    _errand.lastSignature = Signature();
    // Every other pad is walked round: crossing one would hand it what he carries or load him with
    // what it gives, as it would a player who walks over it.
    _keepOuts.clear();
    const glm::vec2 from(_sight.at.x, _sight.at.z), to(at.x, at.z);
    auto keepOut = [&](const glm::vec3& p, float radius) {
        const Walker::KeepOut k{glm::vec2(p.x, p.z), radius};
        if (glm::distance(k.centre, from) < k.radius + 0.5f || glm::distance(k.centre, to) < k.radius + 0.5f)
            return; // standing on it already, or it overlaps where he goes
        _keepOuts.push_back(k);
    };
    for (const TimerStackInteractableZone* pad : _sight.Pads())
        if (pad != target) keepOut(PadPosition(*pad), kPadRadius);
    // The shop's rug opens the menu under him: walked round unless he goes to shop.
    if (const ShopPresenter* shop = _upgrades.area.Get(); shop && kind != Kind::Upgrade)
        keepOut(shop->transform().position(), kRugRadius);
    _walker.SetKeepOuts(_keepOuts);
    _walker.SetTarget(_errand.at, _errand.reach);
}

// Packs the number of items and the wallet into one value that changes when either does: 3 items
// and 50 in the wallet give 3000059. It is only compared, never taken apart, and the large factor
// keeps a change in one from being cancelled out by an ordinary change in the other.
int64_t PlayerBot::Signature() const {
    const int64_t carried = _sight.stack ? _sight.stack->Count() : 0;
    const int64_t wallet = _sight.wallet ? _sight.wallet->Value() : 0;
    return carried * 1000003 + wallet;
}

// More than a question: it also notes progress and arrival, marks loads for the furnace or the
// bin, and puts targets on the avoided list. It relies on being called at each look while an
// errand runs, and after true the caller has to drop the errand.
bool PlayerBot::Finished(double now) {
    Errand& e = _errand;
    const int64_t signature = Signature();
    // Any item gained or lost and any change in the wallet counts as progress and starts the
    // patience afresh.
    if (signature != e.lastSignature) {
        e.lastSignature = signature;
        e.changed = now;
    }
    // Comes before the cases below, so it cuts off every kind of errand, even one in the middle of
    // digging. Running out of patience, by contrast, does not put the target on the avoided list.
    if (now - e.started > e.timeout || _walker.Dodges() > 12) { // too long, or a spot he cannot reach
        Avoid(e.target.Get(), now);
        return true;
    }
    const bool arrived = _walker.Arrived();
    // Set once, at the first look that finds him there; drifting off and coming back does not
    // renew it.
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
        if (e.junk && _sight.Carried(e.type) > 0) _junkLoad = true;
        if (!target || !target->isActiveAndEnabled()) return true;
        if (TookEnough()) return true;
        return tired;
    case Kind::Give:
        if (!target || !target->isActiveAndEnabled()) return true;
        // Only the errand's own type counts; other goods may still be on the stack.
        if (_sight.Carried(e.type) == 0) return true;
        return tired;
    case Kind::Pile: {
        auto* pile = static_cast<MoneyZone*>(target);
        if (!pile || (arrived && pile->Dollars() == 0)) return true;
        return tired;
    }
    case Kind::Bill: {
        auto* bill = static_cast<DroppableDollar*>(target);
        // No patience here: if the bill cannot be picked up, only the timeout or the sidesteps end
        // the errand.
        return !bill || !bill->CanTake();
    }
    case Kind::Pay: {
        auto* zone = static_cast<BuyZonePresenter*>(target);
        if (!zone || zone->IsUnlocked() || !zone->isActiveAndEnabled()) return true;
        // An empty wallet ends the payment at once, as there is nothing left to pay in.
        return arrived && _sight.wallet->Value() == 0 ? true : tired;
    }
    case Kind::Bury: {
        auto* grave = static_cast<Grave*>(target);
        if (!grave) return true;
        // Asked before the grave's own state, so the errand holds as long as the digger is at
        // work, whatever the grave reports meanwhile.
        if (_sight.digger && _sight.digger->Interacting()) return false;
        if (grave->Buried()) return true;
        // Neither open for digging nor being dug: nothing more can happen at this grave.
        return !grave->CanInteract() && !grave->Interacting();
    }
    case Kind::Clear: {
        GravesContainer* graves = _sight.graves;
        if (!graves || graves->Clearing()) return true;
        if (!graves->AllGraves([](const Grave& g) { return g.Buried(); })) return true;
        return arrived && now - e.changed > 4.0;
    }
    case Kind::Upgrade:
        return UpgradeFinished();
    case Kind::Assistant: {
        auto* spot = static_cast<AssistantPurchasePresenter*>(target);
        if (!spot || !spot->PurchasableAssistant()) return true;
        // Hiring does not end the errand by itself. If the next assistant on offer is affordable
        // too, he stays and buys that one as well.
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
    // The way he covers in this frame: a speed of 5 at a rate of 1.2 over 0.02 seconds makes 0.12
    // units.
    _walker.SetStride(player->Speed() * player->SpeedRate() * _world.clock().deltaTime());
    const engine::NavigationWorld* navigation = engine::NavigationWorld::Current();
    // A small generator of his own, wrapping round in unsigned arithmetic, so the same seed gives
    // the same sequence. It advances on every call, whether or not the errand uses the number.
    _random = _random * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at least 0
    // and stays below 1.
    const float random01 = static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);

    switch (_errand.kind) {
    case Kind::None:
        _walker.Stop(*input);
        return;
    case Kind::Bury: {
        auto* grave = static_cast<Grave*>(_errand.target.Get());
        // He stands still while the digging runs; pushing on would walk him through the pit.
        if (_digger && _digger->Interacting()) {
            _walker.Stop(*input);
            return;
        }
        if (!grave) {
            _walker.Stop(*input);
            return;
        }
        // Once pressed is set he keeps pushing, even on frames when the walker no longer reports
        // that he has arrived.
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
            // The direction to the centre at 0.6 of full tilt. Dividing is possible because
            // distances under 0.3 have returned above. Forward in z is negative on the stick: a
            // centre straight ahead in +z gives 0 and -0.6.
            input->FeedGamepadAxis(engine::GamepadAxis::LeftX, in.x / d * 0.6f);
            input->FeedGamepadAxis(engine::GamepadAxis::LeftY, -in.z / d * 0.6f);
        }
        return;
    }
    case Kind::Assistant: {
        const bool there = _walker.Step(at, now, navigation, *input, random01);
        AssistantPurchaseView* panel = _panel.Get();
        // Presses only when he has arrived, no tap is still held down and half a second has passed
        // since the last change, so the panel has time to react between presses.
        if (!there || !panel || _pointerDown || now - _errand.changed < 0.5) return;
        CostButtonView* cost = panel->CostButton();
        engine::ui::Button* button = cost ? cost->BuyButton() : nullptr;
        if (!button || !button->IsInteractable()) return;
        const auto* rect = button->object().GetComponent<engine::ui::Rect>();
        if (!rect) return;
        const glm::vec2 screen = rect->ScreenPosition();
        // The two coordinate systems count y from opposite edges: in a window 1080 high, a button
        // at y 200 is pressed at 880.
        const glm::vec2 window(screen.x, input->screenSize().y - screen.y);
        if (_trace) {
            auto* ptr = engine::ui::Pointer::Current();
            auto* hit = ptr ? ptr->ButtonAt(screen) : nullptr;
            std::fprintf(_trace, "          press the buy button at screen (%.0f, %.0f): pointer finds %s\n",
                         screen.x, screen.y, hit ? hit->object().name().c_str() : "nothing");
        }
        input->FeedPointerDown(window);
        _pressedAt = window;
        // The release follows at the start of the next AfterLateTick, at the point remembered in
        // _pressedAt.
        _pointerDown = true;
        // The press itself counts as a change, which spaces out the next one.
        _errand.changed = now;
        return;
    }
    case Kind::Upgrade:
        ActUpgrade(now, at, *input, random01);
        return;
    default:
        _walker.Step(at, now, navigation, *input, random01);
        return;
    }
}

// Notices purchases by comparing with earlier looks: a zone seen before that is now unlocked, or
// more assistants than last time. It must therefore run at each look, and it keeps its own list of
// zones, so one that drops out of sight on being bought is still found.
void PlayerBot::LogPurchases(double now) {
    for (BuyZonePresenter* zone : _sight.buyZones) {
        const bool known =
            std::any_of(_shownZones.begin(), _shownZones.end(),
                        [&](const engine::Ref<engine::Component>& r) { return r.Get() == zone; });
        if (!known) _shownZones.emplace_back(zone);
    }
    for (auto it = _shownZones.begin(); it != _shownZones.end();) {
        auto* zone = static_cast<BuyZonePresenter*>(it->Get());
        // Only what the bot paid for: some zones pay themselves off at the start.
        const bool paidByHim = std::any_of(_paidInto.begin(), _paidInto.end(),
                                           [&](const engine::Ref<engine::Component>& r) { return r.Get() == zone; });
        if (zone && zone->IsUnlocked() && paidByHim) {
            const engine::SceneObject* named = &zone->object();
            if (named->name() == "BuyZone" && named->parent()) named = named->parent(); // an entrance's zone
            _purchases.push_back(Purchase{now, named->name(), zone->TotalCost()});
            if (_log) {
                std::fprintf(_log, "autoplay: %6.1f min  bought %s for %d\n", now / 60.0,
                             named->name().c_str(), zone->TotalCost());
                std::fflush(_log); // a watcher reads it as it happens
            }
        }
        // Unlocked zones leave the list after being reported, so each purchase is written once;
        // zones that no longer exist go with them.
        if (!zone || zone->IsUnlocked())
            it = _shownZones.erase(it);
        else
            ++it;
    }
    // Only after the loop above, which needs these entries to tell his purchases from zones that
    // paid themselves off.
    std::erase_if(_paidInto, [](const engine::Ref<engine::Component>& r) {
        const auto* zone = static_cast<const BuyZonePresenter*>(r.Get());
        return !zone || zone->IsUnlocked();
    });
    if (AssistantPurchasePresenter* spot = _sight.assistantSpot) {
        const int32_t owned = spot->Inventory() ? spot->Inventory()->Count() : 0;
        // A negative count means there is nothing to compare with yet, so assistants owned at the
        // first look are not reported as hired.
        if (_assistantsOwned >= 0 && owned > _assistantsOwned) {
            // The name and price come from the previous look, because after a purchase the spot
            // may already show the next offer. That is why _offer is renewed only further down.
            _purchases.push_back(Purchase{now, _offer.empty() ? "an assistant" : _offer, _offerPrice});
            if (_log) {
                std::fprintf(_log, "autoplay: %6.1f min  hired %s for %d\n", now / 60.0,
                             _purchases.back().what.c_str(), _offerPrice);
                std::fflush(_log);
            }
        }
        _assistantsOwned = owned;
        const AssistantData* offer = spot->PurchasableAssistant();
        _offer = offer ? offer->Name() : std::string();
        _offerPrice = offer ? offer->Price() : 0;
    }
}

} // namespace autoplay
