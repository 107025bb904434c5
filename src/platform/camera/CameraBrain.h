#pragma once
// Drives the real camera from the virtual ones. Late in every frame it takes the live shot with
// the highest priority (ties: the one enabled or re-prioritised most recently) and moves the
// Camera on its own object (else Camera::Main()) to that shot's pose.
//
// When the chosen shot changes, the camera blends from wherever it is at that moment - mid-blend
// included - to the new shot, which may itself be moving, over the blend time (game time). The
// first shot ever taken is a cut. With no live shot the camera stays where it was.
//
// It runs in OnLateTick, in creation order among components; a rig that moves a shot's target in
// its own OnLateTick should be created before the brain (the level's camera usually comes first).

#include <cstdint>

#include "platform/camera/VirtualCamera.h"
#include "platform/data/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {

class Camera;
class Fields;

enum class CameraBlendStyle : int32_t { Cut, EaseInOut, Linear };

template <> struct EnumNames<CameraBlendStyle> {
    static constexpr EnumEntry entries[] = {{"Cut", CameraBlendStyle::Cut},
                                            {"EaseInOut", CameraBlendStyle::EaseInOut},
                                            {"Linear", CameraBlendStyle::Linear}};
};

struct CameraBlend {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2.f; // seconds of game time; <= 0 cuts

    void Reflect(Fields& f);
};

class CameraBrain : public Component {
public:
    const CameraBlend& defaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(const CameraBlend& blend) { _defaultBlend = blend; }

    // The shot being shown or blended to; nullptr before the first late tick with a live shot.
    VirtualCamera* activeVirtualCamera() const { return _active.Get(); }
    bool isBlending() const { return _blending; }
    // Eased progress of the current blend in [0, 1]; 1 when not blending.
    float blendWeight() const;

    // The live shot the brain would pick now.
    static VirtualCamera* PickHighest();

    void OnLateTick(float dt) override;

    void Reflect(Fields& f);

private:
    Camera* Target() const;

    CameraBlend _defaultBlend;
    Ref<VirtualCamera> _active;
    CameraPose _from;
    CameraPose _last;
    bool _hasPose = false;
    bool _blending = false;
    CameraBlend _blend;
    float _elapsed = 0.f;
};

} // namespace engine
