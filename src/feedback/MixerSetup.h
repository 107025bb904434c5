#pragma once
// Makes the level's mixer (a data asset: its groups and exposed parameters) the one sources route
// through, from the level's wake until this component goes.

#include "platform/scene/Component.h"

namespace engine {
class AudioMixer;
class Fields;
} // namespace engine

class MixerSetup : public engine::Component {
public:
    void OnWake() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f);

private:
    engine::AudioMixer* _mixer = nullptr;
};
