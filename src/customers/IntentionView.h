#pragma once
// The icon above a character that shows where it is heading. It follows one intention source:
// a change away from an icon plays "Disappearance" (whose end swaps the picture), a change to an
// icon plays "Appearance"; from nothing to an icon the picture is swapped at once.
//
// The clips are an AnimationPlayer's; this view also poses the icon from them each frame (it
// grows in over "Appearance", shrinks away over "Disappearance"), since the engine's clips carry
// no curves of their own.

#include <string>

#include "core/IntentionType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class IIntentionSource;
class IntentionTypeViewsContainer;
namespace engine {
class AnimationPlayer;
class Fields;
namespace ui {
class Image;
}
} // namespace engine

class IntentionView : public engine::Component {
public:
    static constexpr const char* Disappearance = "Disappearance";
    static constexpr const char* Appearance = "Appearance";

    // The "Disappearance" clip's end: the picture becomes the current intention's.
    void OnDisappearedAnimationEvent();
    IntentionType CurrentIntentionType() const { return _currentIntentionType; }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateTick(float dt) override;
    void Reflect(engine::Fields& f);
    void Configure(engine::Component* source, IntentionTypeViewsContainer* views, engine::ui::Image* image,
                   engine::AnimationPlayer* animation);

protected:
    engine::Ref<engine::Component> _intentionSourceObject;
    IntentionTypeViewsContainer* _intentionTypeViewsContainer = nullptr;
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::AnimationPlayer> _animation;

private:
    void OnIntentionUpdated(IntentionType type);
    void OnClipEnded(const std::string& clip);
    void Listen(bool listen);

    IIntentionSource* _intentionSource = nullptr;
    engine::Ref<engine::Component> _sourceAlive; // the source's component, to notice it going
    IntentionType _currentIntentionType = IntentionType::NullIntention;
    bool _listening = false;
};
