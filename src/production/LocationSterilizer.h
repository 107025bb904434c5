#pragma once
// Items are not carried from one location into another: whenever the player enters a location,
// everything it carries comes off its stack and goes to that location's container (which keeps
// the kinds it stores and destroys the rest), or is destroyed when the location has none. A puff
// of the effect marks it, unless the stack was empty.

#include <vector>

#include "platform/data/Template.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "player/Location.h"

class LocationItemsContainer;
class PlayerCurrentLocation;
class PlayerStackPresenter;
namespace engine {
class Fields;
class ParticleEffect;
} // namespace engine

class LocationSterilizer : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(PlayerStackPresenter* stack, PlayerCurrentLocation* location,
                   std::vector<LocationItemsContainer*> containers, engine::Template<engine::ParticleEffect> effect);

private:
    void OnEnteredLocation(::Location location);

    engine::Template<engine::ParticleEffect> _effect;
    engine::Ref<PlayerStackPresenter> _playerStackPresenter;
    engine::Ref<PlayerCurrentLocation> _currentLocation;
    std::vector<engine::Ref<LocationItemsContainer>> _containers;
    engine::Ref<PlayerCurrentLocation> _listeningTo;
};
