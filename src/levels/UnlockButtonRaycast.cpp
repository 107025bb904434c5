#include "levels/UnlockButtonRaycast.h"

#include "levels/UnlockWorldSpaceButton.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"

void UnlockButtonRaycast::OnStart() {
    if (!_eventSystem) _eventSystem = engine::ui::Pointer::Current();
}

void UnlockButtonRaycast::OnTick(float) {
    const engine::Input* input = engine::Input::Current();
    if (!input || !input->PointerPressedThisFrame()) return;
    if (!_eventSystem) _eventSystem = engine::ui::Pointer::Current();
    if (!_eventSystem) return;
    const glm::vec2 at = input->PointerPressPosition();
    engine::ui::Graphic* hit = _eventSystem->Raycast(at);
    if (!hit) return;
    for (engine::SceneObject* o = &hit->object(); o; o = o->parent()) {
        UnlockWorldSpaceButton* button = o->GetComponent<UnlockWorldSpaceButton>();
        if (!button) continue;
        engine::ui::Button* own = button->button();
        const bool engineClicks = own && _eventSystem->ButtonAt(at) == own && own->IsInteractable();
        if (!engineClicks) button->Click();
        return;
    }
}
