#pragma once
// A full-screen menu (the shop's): its close button raises CloseButtonClicked while the menu is
// enabled; whoever opened it hides it. Menus shown now are listed for the current world, so that
// Escape can close the one on top before it pauses the game.

#include <vector>

#include "platform/base/WorldList.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Fields;
namespace ui {
class Button;
}
} // namespace engine

class MenuView : public engine::Component {
public:
    engine::Event<> CloseButtonClicked;

    // As a click on the close button would (keyboard and gamepad back).
    void RequestClose() { CloseButtonClicked.Raise(); }
    engine::ui::Button* CloseButton() const { return _closeButton.Get(); }

    // The current world's menus that are shown, in the order they were shown.
    static const std::vector<MenuView*>& Shown() { return engine::WorldList<MenuView>::Current(); }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(engine::ui::Button* closeButton);

private:
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Button> _listening;
    engine::WorldList<MenuView>::Entry _shown;
};
