#pragma once
// What a player sees of the level at one moment: the stations and the pads in front of them, what
// lies in each stack, the orders over the desks, the queues, the prices on the buy zones, the piles
// of bills and the wallet. Read from the scene's components the way the screen shows them; nothing
// here changes the game.
//
// Looked at again a few times a second by the bot; the lists keep their capacity between looks.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "player/Location.h"
#include "stacks/StackableType.h"

class AssistantPurchasePresenter;
class AssistantPurchaseView;
class TutorialObjectArrow;
class ButtonUpdateGraveyard;
class CashDesk;
class CharacterReferences;
class Conveyor;
class ConveyorInputInteractable;
class ConveyorOutputInteractable;
class Customer;
class DroppableDollar;
class Grave;
class Gravedigger;
class GravesContainer;
class HumanCustomerInteractable;
class LocationTransitionTrigger;
class MoneyHolder;
class MoneyZone;
class PlayerCurrentLocation;
class PlayerMovement;
class StackPresenter;
class TimerStackableProducer;
class TimerStackInteractableZone;
class TrashBoxInteractable;
class BuyZonePresenter;

namespace engine {
class Scene;
}

namespace autoplay {

// A workshop or the furnace: where it takes its input and gives its product.
struct Station {
    Conveyor* conveyor = nullptr;
    ConveyorInputInteractable* input = nullptr;
    ConveyorOutputInteractable* output = nullptr;
    StackableType takes = StackableType::Wood;
    StackableType gives = StackableType::Coffin;
    int32_t waiting = 0; // items in its output
    int32_t coming = 0;  // on its input and in its box: products on the way
};

// Where raw goods come from: a tree or a rock that gives one whenever asked, or a bush that grows
// a few and gives what has grown.
struct Source {
    TimerStackInteractableZone* zone = nullptr;
    StackableType gives = StackableType::Wood;
    int32_t most = 0;    // how many of them a visit may carry away
    bool grows = false;  // a bush: only what has grown is there
    int32_t waiting = 0; // grown and not yet taken (a bush)
};

struct Desk {
    CashDesk* desk = nullptr;
    // Pads that take goods for this desk's order.
    std::vector<TimerStackInteractableZone*> pads;
};

// The station a pad belongs to: the first ancestor carrying a T.
template <class T> T* OwnerOf(const engine::SceneObject& pad) {
    for (engine::SceneObject* o = pad.parent(); o; o = o->parent())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

struct Sight {
    // The player.
    PlayerMovement* player = nullptr;
    StackPresenter* stack = nullptr;
    MoneyHolder* wallet = nullptr;
    PlayerCurrentLocation* location = nullptr;
    Gravedigger* digger = nullptr;
    glm::vec3 at{0.f};

    CharacterReferences* references = nullptr;
    std::vector<Source> sources;
    std::vector<Station> workshops; // every conveyor of the shop
    std::optional<Station> furnace;
    ConveyorInputInteractable* urnInput = nullptr;
    StackPresenter* urns = nullptr;
    std::vector<Desk> desks;
    std::vector<HumanCustomerInteractable*> handOvers; // open ones only
    GravesContainer* graves = nullptr;
    ButtonUpdateGraveyard* button = nullptr;
    std::vector<MoneyZone*> piles;
    std::vector<DroppableDollar*> bills;
    std::vector<BuyZonePresenter*> buyZones; // shown and not yet bought
    AssistantPurchasePresenter* assistantSpot = nullptr;
    AssistantPurchaseView* assistantPanel = nullptr;
    // The first game's arrow over the station to go to next; none once the tutorial is over.
    TutorialObjectArrow* tutorialArrow = nullptr;
    TrashBoxInteractable* trash = nullptr;
    std::vector<LocationTransitionTrigger*> borders;

    // Game seconds between two surveys of the stations.
    static constexpr double kSurveyInterval = 2.0;

    // Looks at the scene again at game time `now`. False while there is no player to play (the
    // level is loading).
    bool Look(engine::Scene& scene, double now);

    // Every pad of the level that is switched on (as of the last survey of the stations).
    const std::vector<TimerStackInteractableZone*>& Pads() const { return _zones; }

    // Which location a point of the map belongs to: the side of the nearest border.
    ::Location LocationOf(const glm::vec3& point) const;
    // How many of `type` the player carries.
    int32_t Carried(StackableType type) const;
    bool CarriesNothing() const;

private:
    bool Survey(engine::Scene& scene);
    void Glance(engine::Scene& scene);

    engine::Ref<PlayerMovement> _player; // gone: the level was loaded again, survey afresh
    double _nextSurvey = 0.0;
    bool _surveyNow = false;
    int _glances = 0;
    std::vector<engine::Ref<DroppableDollar>> _billRefs; // a bill may be picked up between two looks
    size_t _lockedAtSurvey = 0;
    std::vector<BuyZonePresenter*> _allBuyZones;
    std::vector<ConveyorOutputInteractable*> _bushes;
    std::vector<TimerStackInteractableZone*> _zones;
    std::vector<TimerStackableProducer*> _producers;
    std::vector<Conveyor*> _conveyors;
    std::vector<CashDesk*> _cashDesks;
};

// Where the player stands to use a pad or a station.
glm::vec3 PadPosition(const TimerStackInteractableZone& zone);

// Metres between two points on the ground (heights left out).
inline float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

} // namespace autoplay
