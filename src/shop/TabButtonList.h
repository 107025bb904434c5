#pragma once
// The tabs of a menu and the underline beneath the active one. On enable every tab is listened
// to and given the list's colours, and the first becomes active with its panel shown and the
// underline under it. A click moves the underline under the clicked tab (keeping where it is on
// screen, so that its TabFocus slides it over) and hides the tab that was active. On disable
// every tab is let go and hidden. A list with no tabs is an IndexOutOfRangeException when enabled.

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class TabButton;
namespace engine {
class Fields;
namespace ui {
class Rect;
}
} // namespace engine

class TabButtonList : public engine::Component {
public:
    TabButton* ActiveButton() const { return _activeButton.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    void OnTabClicked(TabButton* tab);
    void MoveLineUnder(TabButton& tab);

    engine::Ref<engine::ui::Rect> _line;
    glm::vec4 _activeButtonColor{1.f};
    glm::vec4 _hideButtonColor{1.f};
    std::vector<engine::Ref<TabButton>> _tabButtons;
    engine::Ref<TabButton> _activeButton;
};
