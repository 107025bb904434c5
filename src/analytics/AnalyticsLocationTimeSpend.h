#pragma once
// Seconds spent in each location, kept under "Location{n}_SaveKey" (0 shop, 1 graveyard,
// 2 crematorium): booked every 10 s of game time and when the player enters another location.
// "location{n}_time_spend" with "ellapsed_time" (whole minutes) is reported when a booking crosses
// a whole minute, for minutes 1 to 5 and then every tenth (10, 20, ...); never for the booking
// that makes the first entry of a location's key.

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "player/Location.h"

class PlayerCurrentLocation;

namespace engine {
class Fields;
}

class AnalyticsLocationTimeSpend : public engine::Component {
public:
    static constexpr int Delay = 10;

    static std::string SaveKey(::Location location);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnTick(float dt) override;
    void Reflect(engine::Fields& f);
    void Configure(PlayerCurrentLocation* playerLocation);

private:
    void OnEnteredLocation(::Location location);
    void Book(int64_t seconds);

    engine::Ref<PlayerCurrentLocation> _playerLocation;
    engine::Ref<PlayerCurrentLocation> _listening;
    ::Location _currentLocation = ::Location::Shop;
    float _time = 0.f;
};
