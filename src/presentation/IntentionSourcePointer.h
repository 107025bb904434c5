#pragma once
// Points the player at a place that announces an intention (the graveyard button when it can clear
// the graveyard, a customer heading somewhere): while the source's intention is anything but
// NullIntention the first arrow below this object is shown and placed every frame, after all other
// updates, from the player's position toward the target; with NullIntention every arrow is hidden.
//
// The arrows (PointerBehaviour components below this object, on a screen canvas) are collected and
// hidden when it wakes and built at its start, once the main camera exists.

#include <vector>

#include "core/IntentionType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class IIntentionSource;

namespace engine {
class Camera;
class Fields;
class SceneObject;
namespace ui {
class Rect;
}
} // namespace engine

namespace Source::UI::EnemyPointersUI {

class PointerBehaviour;

class IntentionSourcePointer : public engine::Component {
public:
    IntentionType CurrentIntention() const { return _currentIntention; }
    const std::vector<PointerBehaviour*>& Pointers() const { return _pointers; }

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateTick(float dt) override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(engine::Component* intentionSource, engine::SceneObject* pointPosition,
                   engine::ui::Rect* boundaries, engine::SceneObject* player);

private:
    IIntentionSource* Source() const;
    void OnIntentionUpdated(IntentionType type);
    void ShowPointers(bool shown);
    bool Construct();

    engine::Ref<engine::Component> _intentionSourceObject; // implements IIntentionSource
    engine::Ref<engine::SceneObject> _pointPosition;
    engine::Ref<engine::ui::Rect> _boundaries;
    engine::Ref<engine::SceneObject> _player;
    // Children of this object, which live as long as it does.
    std::vector<PointerBehaviour*> _pointers;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Component> _listening;
    IntentionType _currentIntention = IntentionType::NullIntention;
};

} // namespace Source::UI::EnemyPointersUI
