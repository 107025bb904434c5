/*
 * Switches a label object on while a stack's count equals its capacity. Render compares the wanted
 * state with the label's actual one and acts only on a change, so the height is taken once, when
 * the label appears.
 */
#include "presentation/StackMaxView.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"

void StackMaxView::Reflect(engine::Fields& f) {
    f("_maxText", _maxText);
    f("_offsetY", _offsetY);
}

void StackMaxView::OnWake() {
    if (_maxText) _maxText->SetActive(false);
}

void StackMaxView::Render(int currentCount, int capacity, float topPositionY) {
    engine::SceneObject* label = _maxText.Get();
    if (!label) return;
    const bool shown = label->activeSelf();
    if (currentCount == capacity && !shown) {
        label->SetActive(true);
        glm::vec3 at = transform().position();
        at.y = topPositionY + _offsetY;
        transform().SetPosition(at);
    } else if (currentCount != capacity && shown) {
        label->SetActive(false);
    }
}
