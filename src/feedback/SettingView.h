#pragma once
// One switch of the settings panel: an image showing the on or the off icon, and the button on
// the view's own object, whose clicks it passes on as Clicked while enabled.

#include <string>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Fields;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine

class SettingView : public engine::Component {
public:
    engine::Event<> Clicked;

    // Shows _enableIcon when enabled, otherwise _disableIcon.
    void Render(bool enabled);
    bool ShowsEnabled() const;
    engine::ui::Button* Button() const { return _button.Get(); }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    void OnButtonClicked() { Clicked.Raise(); }

    engine::Ref<engine::ui::Image> _image;
    std::string _enableIcon;
    std::string _disableIcon;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Button> _listening;
};
