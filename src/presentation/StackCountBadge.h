#pragma once
// How many items a pile holds, on a round badge beside it while it holds any: the player's stack of
// one coffin and of seven differ at a glance, however the pile is turned or hidden behind him.
// The items' own shapes say which kinds they are.
//
// It listens to the stack and writes the badge's text only when the count changes; a count of a
// few digits fits the string's own buffer, so it allocates nothing.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class StackPresenter;
class Stackable;
namespace engine {
class Fields;
namespace ui {
class Text;
}
} // namespace engine

class StackCountBadge : public engine::Component {
public:
    int Shown() const { return _shown; }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    void OnChanged(Stackable*);
    void Listen(bool on);
    void Refresh();

    engine::Ref<StackPresenter> _stack;
    engine::Ref<engine::SceneObject> _badge;
    engine::Ref<engine::ui::Text> _text;
    int _shown = -1;
    bool _listening = false;
};
