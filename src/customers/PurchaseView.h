#pragma once
// One line of a desk's order display: the item's icon and how many are still wanted.

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "stacks/StackableType.h"

class IconByStackable;
namespace engine {
class Fields;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

class PurchaseView : public engine::Component {
public:
    // The text becomes `amount`; the icon that of `type` (none when the table has no row for it).
    void Display(StackableType type, int32_t amount);

    void Reflect(engine::Fields& f);
    void Configure(IconByStackable* icons, engine::ui::Image* icon, engine::ui::Text* text);

protected:
    IconByStackable* _iconByStackable = nullptr;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Text> _text;
};
