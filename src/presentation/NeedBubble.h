#pragma once
// Says why a station does nothing: while the stack it works from is empty (a workshop with no raw
// material, the graveyard button with no urn stored) its bubble shows, with a pop, over the
// station; the first item brought in hides it again. What the bubble shows - the missing thing's
// icon, a word or two - is the template's (Production/NeedBubble).
//
// It reads the stack's count once a frame and touches the bubble only when the answer changes. A
// shown bubble faces the main camera, turned again only when the camera turns (a location's shot
// has its own angle), so a station's own rotation never shows it edge-on.

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

class StackPresenter;
namespace engine {
class Fields;
}

class NeedBubble : public engine::Component {
public:
    bool Showing() const { return _showing; }

    void OnStart() override;
    void OnTick(float dt) override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

private:
    void Show(bool show);
    void FaceCamera();

    engine::Ref<StackPresenter> _stack;
    engine::Ref<engine::SceneObject> _bubble;
    float _popDuration = 0.3f;
    engine::TweenHandle _pop;
    glm::quat _facing{0.f, 0.f, 0.f, 0.f}; // the camera rotation the bubble last turned to
    bool _showing = false;
};
