#pragma once
// The settings panel's switches. A SettingPresenter ties one switch to its view: a click flips the
// switch and the view shows what the switch now reads. SetupSettingPresenters hands the three
// presenters their switches when the level starts: sound effects and vibration as switches of
// their own, music as the background music itself, so switching it also starts or stops the loop.

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "feedback/Settings.h"

class BackgroundMusic;
class SettingView;

namespace engine {
class Fields;
}

class SettingPresenter : public engine::Component {
public:
    // `setting` must outlive the presenter (SetupSettingPresenters owns the switches it hands out).
    void Init(Kestrum::Settings::ISetting* setting);
    Kestrum::Settings::ISetting* Setting() const { return _setting; }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void SetView(SettingView* view) { _view = view; }

private:
    void Listen(bool on);
    void OnClicked();
    void Render();

    engine::Ref<SettingView> _view;
    Kestrum::Settings::ISetting* _setting = nullptr;
    engine::Ref<SettingView> _listening; // the view subscribed to, so each click is handled once
};

class SetupSettingPresenters : public engine::Component {
public:
    void OnStart() override;
    void Reflect(engine::Fields& f);

private:
    engine::Ref<BackgroundMusic> _music;
    engine::Ref<SettingPresenter> _audioPresenter;
    engine::Ref<SettingPresenter> _musicPresenter;
    engine::Ref<SettingPresenter> _vibrationsPresenter;
    Kestrum::Settings::Audio _audio;
    Kestrum::Settings::Vibration _vibration;
};
