#pragma once
// The counter over a pile: the value lying there, shown while the player stands near it (faded in
// and out over half a second), invisible otherwise.

#include <optional>

// FadeAnimation.h builds a Ref<Group> inline from a forward declaration; the full type first.
#include "platform/ui/Group.h"
#include "presentation/FadeAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class MoneyHolder;
class MoneyHolderTrigger;
class MoneyZone;

namespace engine {
class Fields;
namespace ui {
class Group;
class Text;
} // namespace ui
} // namespace engine

class MoneyZoneUI : public engine::Component {
public:
    static constexpr float kFadeDuration = 0.5f;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Reflect(engine::Fields& f);

    void Configure(engine::ui::Group* canvasGroup, MoneyHolderTrigger* trigger, MoneyZone* moneyZone,
                   engine::ui::Text* dollarsCount);

private:
    void OnPlayerEnter(MoneyHolder*);
    void OnPlayerExit(MoneyHolder*);
    void Render();

    engine::Ref<engine::ui::Group> _canvasGroup;
    engine::Ref<MoneyHolderTrigger> _trigger;
    engine::Ref<MoneyZone> _moneyZone;
    engine::Ref<engine::ui::Text> _dollarsCount;
    std::optional<FadeAnimation> _fade; // made at wake, around _canvasGroup
};
