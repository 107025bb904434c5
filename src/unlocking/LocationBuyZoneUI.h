#pragma once
// The sign naming the location a locked entrance zone leads to: its canvas is switched on once the
// zone can be bought.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class LockedBuyZonePresenter;

namespace engine {
class Fields;
namespace ui {
class Canvas;
}
} // namespace engine

class LocationBuyZoneUI : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Reflect(engine::Fields& f);

    void Configure(engine::ui::Canvas* locationCanvas, LockedBuyZonePresenter* buyZone);

private:
    void ShowLocation();

    engine::Ref<engine::ui::Canvas> _locationCanvas;
    engine::Ref<LockedBuyZonePresenter> _buyZone;
};
