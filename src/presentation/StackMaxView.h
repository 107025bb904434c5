#pragma once
// The label over a full stack. It appears when the count reaches the capacity, placed at the top of
// the pile plus an offset, and stays at that height while the stack stays full; it goes when the
// count differs again (an item taken, or the capacity raised).

#include "platform/scene/Ref.h"
#include "stacks/StackUIView.h"

namespace engine {
class Fields;
}

class StackMaxView : public StackUIView {
public:
    void OnWake() override;
    void Reflect(engine::Fields& f);
    void Configure(engine::SceneObject* maxText, float offsetY) {
        _maxText = maxText;
        _offsetY = offsetY;
        if (_maxText) _maxText->SetActive(false);
    }

protected:
    void Render(int currentCount, int capacity, float topPositionY) override;

private:
    engine::Ref<engine::SceneObject> _maxText;
    float _offsetY = 0.5f; // world units above the top item
};
