#pragma once
// The look of a buy zone: its price and the "new zone" label (played by the animator trigger "Show").

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Animator;
class Fields;
namespace ui {
class Text;
}
} // namespace engine

class BuyZoneView : public engine::Component {
public:
    static constexpr const char* kShowTrigger = "Show";

    // The amount as a plain integer.
    void RenderCost(int32_t value);
    void PlayNewText();
    // Switches the view's object off.
    void Hide();

    void Reflect(engine::Fields& f);
    void Configure(engine::ui::Text* currentCost, engine::Animator* newTextAnimator);

protected:
    engine::Ref<engine::ui::Text> _currentCost;
    engine::Ref<engine::Animator> _newTextAnimator;
};

// Marks the view of a zone that can be bought at any time.
class NormalBuyZoneView : public BuyZoneView {};
