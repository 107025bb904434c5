#pragma once
// The background loop, and the music switch's face in the settings panel: switching it on starts
// the loop at once, switching it off stops it at once. The loop starts by itself only when the
// component starts with the switch on.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "feedback/Settings.h"

namespace engine {
class AudioSource;
class Fields;
} // namespace engine

class BackgroundMusic : public engine::Component, public Kestrum::Settings::ISetting {
public:
    bool IsEnable() const override { return _music.IsEnable(); }
    void Enable() override;
    void Disable() override;

    // Hands the source its looping clip (named by _clip on the ClipShelf) and starts it if the
    // switch is on.
    void OnStart() override;
    void Reflect(engine::Fields& f);
    void Configure(engine::AudioSource* source, std::string clip);

private:
    engine::Ref<engine::AudioSource> _audioSource;
    std::string _clip = "Music";
    Kestrum::Settings::Music _music;
};
