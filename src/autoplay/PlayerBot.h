#pragma once
// A player bot: plays the level the way a person at the screen would. It looks at what a player can
// see (Sight: stations and their pads, stacks and their counts, orders over the desks, queues,
// prices, the wallet) and acts only through the input layer - the gamepad's stick to walk, the
// pointer to press interface buttons - never by calling the game's rules.
//
// Its day: serve the orders (wood and stone to the workshops, products to the desks), take coffins
// from the crematory queue to the furnace and urns to the storage, bury the filled graves, clear
// the graveyard when it can, pick up bills, pay the buy zones cheapest first and buy assistants at
// their spot. One errand at a time; an errand ends when it is done, when nothing has moved for a
// while (the station has nothing more to give) or when it has taken too long.
//
// It is a frame system: it looks after the frame's rules have run (AfterLateTick), and what it
// feeds the input is read at the start of the next frame, as a hand reacts to what was shown.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "autoplay/Sight.h"
#include "autoplay/Upgrades.h"
#include "autoplay/Walker.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/FrameSystem.h"

namespace engine {
class Input;
class World;
namespace ui {
class Button;
}
} // namespace engine

namespace autoplay {

// Something the bot paid for: a buy zone or an assistant.
struct Purchase {
    double time = 0.0; // game seconds
    std::string what;  // the zone's object name or the assistant's name
    int32_t price = 0;
};

class PlayerBot : public engine::FrameSystem {
public:
    // Seconds of game time between two looks at the level while an errand runs.
    static constexpr float kLookInterval = 0.2f;
    // Metres round a pad's centre that a walk keeps clear of (the pads are 1.6 m squares).
    static constexpr float kPadRadius = 0.8f;
    static constexpr float kRugRadius = 1.6f; // a 3 x 2.6 m rug

    explicit PlayerBot(engine::World& world, uint32_t seed = 1);
    PlayerBot(const PlayerBot&) = delete;
    PlayerBot& operator=(const PlayerBot&) = delete;

    void AfterLateTick(float dt) override;

    // Every purchase so far, in order.
    const std::vector<Purchase>& Purchases() const { return _purchases; }
    // Each purchase is also written here as it happens (nullptr: nowhere).
    void SetLog(std::FILE* out) { _log = out; }
    // Every errand is written here as it begins: why the bot does what it does.
    void SetTrace(std::FILE* out) { _trace = out; }
    // Game seconds spent with nothing worth doing.
    double IdleSeconds() const { return _idleSeconds; }
    // What the bot is about, for a watcher ("take Wood", "pay BuyGrave4"...).
    const char* Doing() const { return _doingText.c_str(); }

private:
    enum class Kind { None, Take, Give, Pile, Bill, Pay, Bury, Clear, Assistant, Upgrade, Wait };
    struct Errand {
        Kind kind = Kind::None;
        glm::vec3 at{0.f};
        float reach = Walker::kDefaultReach;
        engine::Ref<engine::Component> target; // the pad, pile, bill, zone, grave or spot
        StackableType type = StackableType::Wood;
        int32_t want = 0;
        float patience = 2.f; // seconds on the spot without any change before giving up
        float timeout = 40.f; // seconds in all
        bool forFurnace = false;
        bool junk = false; // what is taken goes to the bin
        double started = 0.0;
        double changed = 0.0;
        double arrived = -1.0; // when he first stood on the spot
        int64_t lastSignature = -1;
        bool pressed = false;
    };

    void Think(double now);
    // What a take came for is in his hands (or they are full).
    bool TookEnough() const;
    bool Work(double now);
    bool Deliver(double now);
    bool ServeFurnace(double now);
    bool ServeDesks(double now);
    bool ProduceForOrders(double now);
    // In a first game: the errand at the pad under the tutorial's arrow, if it has one.
    bool FollowArrow(double now);
    bool TendGraves(double now);
    bool CollectMoney(double now, int32_t atLeast);
    bool Spend(double now);
    // Upgrades in the shop menu (Upgrades.cpp): a visit when the cheapest level the wallet covers
    // costs less than `cheapestOther`, the best of everything else on sale.
    bool BuyUpgrade(double now, int32_t cheapestOther);
    bool UpgradeFinished() const;
    void ActUpgrade(double now, const glm::vec3& at, engine::Input& input, float random01);
    // A press on the middle of `button`; the release follows on the next frame.
    void Tap(const engine::ui::Button& button, engine::Input& input, double now);
    bool Produce(double now, StackableType product, int32_t count);
    bool KeepStock(double now);
    bool ThrowAway(double now);

    void Begin(Kind kind, engine::Component* target, const glm::vec3& at, double now);
    // The state the errand watches for progress: a change restarts its patience.
    int64_t Signature() const;
    bool Finished(double now);
    void Act(double now);
    void LogPurchases(double now);
    // What the trace says when an errand ends (see Census).
    void TraceEnd() const;
    // Game seconds between two census lines: 60, or BRIND_CENSUS.

    // Goods the desks still want of `type`, less what the player carries.
    int32_t Wanted(StackableType type) const;
    const Station* StationGiving(StackableType type) const;
    const Source* SourceOf(StackableType type) const;
    bool CanTake(StackableType type) const;
    // Whether walking to `to` would cross into another location with goods on the back (the border
    // hands them to a container there).
    bool WouldLeaveWith(const glm::vec3& to) const;
    // Targets given up on (out of reach, or nothing happened there) are left alone for a while.
    bool Avoided(const engine::Component* target, double now) const;
    void Avoid(const engine::Component* target, double now);

    engine::World& _world;
    Sight _sight;
    // What a frame between two looks touches: held as handles, since the level may be reloaded.
    engine::Ref<PlayerMovement> _player;
    engine::Ref<Gravedigger> _digger;
    engine::Ref<AssistantPurchaseView> _panel;
    Walker _walker;
    Errand _errand;
    uint32_t _random;
    double _nextLook = 0.0;
    double _idleSeconds = 0.0;
    double _lastThink = 0.0;
    double _nextCensus = 0.0;
    double _stuckGoods = -1.0; // since when the player carries goods nobody takes
    bool _furnaceLoad = false; // what is carried came from the crematory queue
    bool _junkLoad = false;    // what is carried is for the bin
    std::vector<Purchase> _purchases;
    std::vector<Walker::KeepOut> _keepOuts;
    struct Avoidance {
        engine::Ref<engine::Component> target;
        double until = 0.0;
    };
    std::vector<Avoidance> _avoided;
    std::vector<engine::Ref<engine::Component>> _shownZones; // buy zones seen locked
    int32_t _assistantsOwned = -1;
    std::string _offer; // the assistant on offer at the last look, and its price
    int32_t _offerPrice = 0;
    // Buy zones the bot has paid into: their opening is his purchase, however long it takes to show.
    std::vector<engine::Ref<engine::Component>> _paidInto;
    UpgradeShop _upgrades;
    std::FILE* _log = nullptr;
    std::FILE* _trace = nullptr;
    std::string _doingText = "looking";
    bool _pointerDown = false;
    glm::vec2 _pressedAt{0.f}; // window pixels of the press in progress
};

} // namespace autoplay
