#pragma once
// The count over a stack ("3/8"), shown only while the player is near: it fades in when the
// player's wallet enters the volume and fades out 1.5 s after it leaves (coming back within that
// time keeps it up).
//
// The volume detects the player by its MoneyHolder, the component only the player carries; the
// view never touches the holder itself, so the money library's header is not needed here.

#include <string>

#include "core/Trigger.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"
#include "stacks/StackUIView.h"

class MoneyHolder;
namespace engine {
class Fields;
namespace ui {
class Group;
class Text;
} // namespace ui
} // namespace engine

class StackCountView : public StackUIView {
public:
    static constexpr float kFadeDuration = 0.5f; // seconds, each way
    static constexpr float kHideDelay = 1.5f;    // seconds after the player left

    void Reflect(engine::Fields& f);
    void Configure(Trigger<MoneyHolder>* trigger, engine::ui::Text* text, engine::ui::Group* group);

protected:
    void Render(int currentCount, int capacity, float topPositionY) override;
    void Enable() override;
    void Disable() override;
    virtual std::string Format(int currentCount, int capacity) const;

private:
    void OnPlayerEnter(MoneyHolder*);
    void OnPlayerExit(MoneyHolder*);
    engine::Routine HideLater();
    void FadeTo(float alpha);

    engine::Ref<Trigger<MoneyHolder>> _trigger;
    engine::Ref<engine::ui::Text> _capacityText;
    engine::Ref<engine::ui::Group> _canvasGroup;
    engine::RoutineHandle _hideRoutine;
    engine::Ref<Trigger<MoneyHolder>> _listeningTo;
};

// The count alone ("3"), for stacks whose capacity means nothing to the player.
class StackCountWithoutCapacityView : public StackCountView {
protected:
    std::string Format(int currentCount, int capacity) const override;
};
