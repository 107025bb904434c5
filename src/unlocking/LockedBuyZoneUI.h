#pragma once
// The rule panel of a locked zone: one row per rule, shown while the player stands at the zone and
// it cannot be bought yet.

#include <optional>

// FadeAnimation.h builds a Ref<Group> inline from a forward declaration; the full type first.
#include "platform/ui/Group.h"
#include "presentation/FadeAnimation.h"
#include "platform/data/Template.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class LockedBuyZonePresenter;
class MoneyHolder;
class MoneyHolderTrigger;
class UnlockRuleView;

namespace engine {
class Fields;
namespace ui {
class Group;
}
} // namespace engine

class LockedBuyZoneUI : public engine::Component {
public:
    static constexpr float kFadeDuration = 0.5f;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Transparent, then one row per rule, in the rules' order.
    void OnStart() override;
    void Reflect(engine::Fields& f);

    void Configure(LockedBuyZonePresenter* buyZone, engine::ui::Group* canvasGroup,
                   engine::Template<UnlockRuleView> viewTemplate, engine::SceneObject* viewContainer,
                   MoneyHolderTrigger* trigger);

private:
    void OnPlayerEnter(MoneyHolder*);
    void OnPlayerExit(MoneyHolder*);

    engine::Ref<LockedBuyZonePresenter> _buyZone;
    engine::Ref<engine::ui::Group> _canvasGroup;
    engine::Template<UnlockRuleView> _viewTemplate;
    engine::Ref<engine::SceneObject> _viewContainer;
    engine::Ref<MoneyHolderTrigger> _trigger;
    std::optional<FadeAnimation> _fade; // made at wake, around _canvasGroup
};
