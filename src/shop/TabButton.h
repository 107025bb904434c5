#pragma once
// One tab of a menu: a button that shows its panel and takes the active tint. A click raises
// Clicked (the list moves the underline and hides the tab that was active) and then shows this
// tab's own panel, so clicking the active tab hides and at once re-shows its panel.

#include <glm/glm.hpp>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Fields;
class SceneObject;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine

class TabButton : public engine::Component {
public:
    engine::Event<TabButton*> Clicked;

    void Init(const glm::vec4& activeColor, const glm::vec4& hideColor);
    // Its panel shown, its image tinted with the active colour.
    void ShowPanel();
    // Its panel hidden, its image tinted with the hidden colour.
    void HidePanel();

    engine::SceneObject* TargetPanel() const { return _targetPanel.Get(); }
    engine::ui::Button* SelfButton() const { return _selfButton.Get(); }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    void OnClick();
    void Tint(const glm::vec4& color);

    engine::Ref<engine::SceneObject> _targetPanel;
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::ui::Button> _selfButton; // the button on its own object
    glm::vec4 _activeColor{1.f};
    glm::vec4 _hideColor{1.f};
    engine::Ref<engine::ui::Button> _listening;
};
