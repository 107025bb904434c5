#pragma once
// One row of a locked zone's rule panel: the rule's icon and "current/target", or "Yep" once the
// rule holds. It follows the rule's counter while it is enabled.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class UnlockRule;

namespace engine {
class Fields;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

class UnlockRuleView : public engine::Component {
public:
    static constexpr const char* kMetText = "Yep";

    // Shows `rule` from now on (instead of any rule shown before).
    void Render(UnlockRule* rule);
    UnlockRule* Rule() const { return _rule; }

    // A row switched on again catches up with its counter.
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

    void Configure(engine::ui::Text* value, engine::ui::Image* icon);

private:
    void Refresh();
    void Listen(bool on);

    engine::Ref<engine::ui::Text> _value;
    engine::Ref<engine::ui::Image> _icon;
    UnlockRule* _rule = nullptr;
    bool _listening = false;
};
