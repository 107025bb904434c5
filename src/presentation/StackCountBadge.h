#pragma once
// How many items a pile holds, on a round badge beside it while it holds any: the player's stack of
// one coffin and of seven differ at a glance, however the pile is turned or hidden behind him.
// The items' own shapes say which kinds they are.
//
// It writes the badge's text only when the count changes; a count of a few digits fits the
// string's own buffer, so it allocates nothing.

#include "presentation/StackWatcher.h"

namespace engine::ui {
class Text;
}

class StackCountBadge : public StackWatcher {
public:
    int Shown() const { return _shown; }

    void OnStart() override { StackChanged(); }
    void OnEnable() override;
    void Reflect(engine::Fields& f);

protected:
    void StackChanged() override;

private:
    engine::Ref<engine::SceneObject> _badge;
    engine::Ref<engine::ui::Text> _text;
    int _shown = -1;
};
