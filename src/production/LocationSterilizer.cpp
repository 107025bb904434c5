/*
 * Empties the player's stack on entry into a location and passes the items on to the container
 * whose Location matches. OnEnable subscribes OnEnteredLocation and OnDisable takes it off again.
 * _listeningTo remembers the object actually subscribed to, so the right one is released even
 * after _currentLocation has been pointed elsewhere.
 */
#include "production/LocationSterilizer.h"

#include "platform/anim/OneShot.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "player/PlayerCurrentLocation.h"
#include "production/LocationItemsContainer.h"
#include "stacks/StackPresenter.h"
#include "stacks/Stackable.h"

void LocationSterilizer::Reflect(engine::Fields& f) {
    f("_effect", _effect);
    f("_playerStackPresenter", _playerStackPresenter);
    f("_currentLocation", _currentLocation);
    f("_containers", _containers);
}

void LocationSterilizer::Configure(PlayerStackPresenter* stack, PlayerCurrentLocation* location,
                                   std::vector<LocationItemsContainer*> containers,
                                   engine::Template<engine::ParticleEffect> effect) {
    // The old subscription has to go before the fields change: OnEnable returns early while
    // _listeningTo is set and would never subscribe to the new location object.
    OnDisable();
    _playerStackPresenter = stack;
    _currentLocation = location;
    _containers.assign(containers.begin(), containers.end());
    _effect = effect;
    // While the component is disabled nothing is subscribed here; the next OnEnable does it with
    // the new fields.
    if (isActiveAndEnabled()) OnEnable();
}

void LocationSterilizer::OnEnable() {
    // A second call must not subscribe again, as one entry would then run the handler twice.
    if (!_currentLocation || _listeningTo) return;
    _currentLocation->EnteredLocation.Subscribe(this, &LocationSterilizer::OnEnteredLocation);
    _listeningTo = _currentLocation;
}

void LocationSterilizer::OnDisable() {
    if (PlayerCurrentLocation* l = _listeningTo.Get())
        l->EnteredLocation.Unsubscribe(this, &LocationSterilizer::OnEnteredLocation);
    _listeningTo.Reset();
}

void LocationSterilizer::OnEnteredLocation(::Location location) {
    PlayerStackPresenter* stack = _playerStackPresenter.Get();
    if (!stack) return;
    // The items come off before a container is looked up, because Add expects them to be out of
    // every stack.
    const std::vector<Stackable*> items = stack->RemoveAll();

    LocationItemsContainer* container = nullptr;
    for (const auto& ref : _containers)
        if (LocationItemsContainer* c = ref.Get(); c && c->Location() == location) {
            // The first match in list order wins, so a second container for the same location gets
            // nothing.
            container = c;
            break;
        }

    if (!items.empty() && _effect) {
        // A puff per entry: it must go once it has played, or a long game piles them up.
        if (engine::ParticleEffect* puff =
                engine::Instantiate(_effect, stack->transform().position(), glm::quat(1.f, 0.f, 0.f, 0.f)))
            engine::OneShot::On(puff->object());
    }

    if (container) {
        container->Add(items);
    } else {
        for (Stackable* item : items) engine::Destroy(&item->object());
    }
}
