/*
 * Turns a pointer press into at most one world button click: frames without a press end early,
 * otherwise the press position is cast and the hit element and its parents are searched.
 */
#include "levels/UnlockButtonRaycast.h"

#include "levels/UnlockWorldSpaceButton.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"

void UnlockButtonRaycast::OnStart() {
    if (!_eventSystem) _eventSystem = engine::ui::Pointer::Current();
}

void UnlockButtonRaycast::OnTick(float) {
    const engine::Input* input = engine::Input::Current();
    if (!input || !input->PointerPressedThisFrame()) return;
    // Tried again on a press, in case no pointer system was current at OnStart.
    if (!_eventSystem) _eventSystem = engine::ui::Pointer::Current();
    if (!_eventSystem) return;
    _pointerEventData.position = input->PointerPressPosition();
    engine::ui::Graphic* hit = _eventSystem->Raycast(_pointerEventData.position);
    if (!hit) return;
    for (engine::SceneObject* o = &hit->object(); o; o = o->parent())
        if (UnlockWorldSpaceButton* button = o->GetComponent<UnlockWorldSpaceButton>()) {
            // The nearest button ends the search even if it refuses the click.
            button->ClickFromPointerCast();
            return;
        }
}
