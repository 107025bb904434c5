/*
 * Turns a source's intention events into a visible, placed arrow. Waking collects and hides the
 * arrows, enabling subscribes to the source, and each event records the intention and switches the
 * arrows on or off. The late tick then reads the recorded intention and points the first arrow
 * from the player to the target. An arrow cannot be placed until Construct has succeeded, so it is
 * tried at start and again in each late tick that has something to point at.
 */
#include "presentation/IntentionSourcePointer.h"

#include "core/IIntentionSource.h"
#include "platform/camera/Camera.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Rect.h"
#include "presentation/PointerBehaviour.h"

namespace Source::UI::EnemyPointersUI {

void IntentionSourcePointer::Reflect(engine::Fields& f) {
    f("_intentionSourceObject", _intentionSourceObject).Require<IIntentionSource>();
    f("_pointPosition", _pointPosition);
    f("_boundaries", _boundaries);
    f("_player", _player);
}

void IntentionSourcePointer::Configure(engine::Component* intentionSource, engine::SceneObject* pointPosition,
                                       engine::ui::Rect* boundaries, engine::SceneObject* player) {
    // The old subscription goes first: OnEnable overwrites _listening, and a source replaced
    // without this would go on calling here.
    OnDisable();
    _intentionSourceObject = intentionSource;
    _pointPosition = pointPosition;
    _boundaries = boundaries;
    _player = player;
    if (isActiveAndEnabled()) OnEnable();
}

IIntentionSource* IntentionSourcePointer::Source() const {
    return dynamic_cast<IIntentionSource*>(_intentionSourceObject.Get());
}

void IntentionSourcePointer::OnWake() {
    _pointers.clear();
    object().GetComponentsInChildren<PointerBehaviour>(_pointers, true);
    ShowPointers(false);
}

void IntentionSourcePointer::OnStart() { Construct(); }

bool IntentionSourcePointer::Construct() {
    if (!_camera) _camera = engine::Camera::Main();
    engine::Camera* camera = _camera.Get();
    engine::ui::Rect* boundaries = _boundaries.Get();
    if (!camera || !boundaries) return false;
    // Late ticks come through here again, so arrows already built are skipped rather than having
    // their parts rebuilt.
    for (PointerBehaviour* p : _pointers)
        if (!p->Constructed()) p->Construct(*boundaries, *camera);
    return true;
}

void IntentionSourcePointer::OnEnable() {
    if (IIntentionSource* source = Source()) {
        source->IntentionUpdated.Subscribe(this, &IntentionSourcePointer::OnIntentionUpdated);
        _listening = _intentionSourceObject;
    }
}

// Works from _listening, not from the configured field, so the source unsubscribed is the one
// subscribed to, even if the field has changed since.
void IntentionSourcePointer::OnDisable() {
    // A destroyed source took its event with it.
    if (auto* source = dynamic_cast<IIntentionSource*>(_listening.Get()))
        source->IntentionUpdated.Unsubscribe(this, &IntentionSourcePointer::OnIntentionUpdated);
    _listening.Reset();
}

void IntentionSourcePointer::OnIntentionUpdated(IntentionType type) {
    _currentIntention = type;
    ShowPointers(type != IntentionType::NullIntention);
}

void IntentionSourcePointer::ShowPointers(bool shown) {
    for (PointerBehaviour* p : _pointers) p->object().SetActive(shown);
}

void IntentionSourcePointer::OnLateTick(float /*dt*/) {
    if (_currentIntention == IntentionType::NullIntention || _pointers.empty()) return;
    engine::SceneObject* target = _pointPosition.Get();
    engine::SceneObject* player = _player.Get();
    if (!target || !player || !Construct()) return;
    PointerBehaviour* first = _pointers.front();
    first->object().SetActive(true);
    first->Point(player->transform().position(), target->transform().position());
}

} // namespace Source::UI::EnemyPointersUI
