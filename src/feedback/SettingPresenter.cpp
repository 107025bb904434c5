/*
 * Links a view's clicks to a setting: a click flips the setting, then the view is redrawn from the
 * setting's own state. Init and OnEnable may come in either order, since each subscribes and draws
 * as far as the other has got.
 */
#include "feedback/SettingPresenter.h"

#include "platform/data/Fields.h"
#include "feedback/BackgroundMusic.h"
#include "feedback/SettingView.h"

void SettingPresenter::Init(Kestrum::Settings::ISetting* setting) {
    _setting = setting;
    if (isActiveAndEnabled()) Listen(true);
    Render();
}

void SettingPresenter::OnEnable() {
    if (_setting) Listen(true);
    Render();
}

void SettingPresenter::OnDisable() { Listen(false); }

void SettingPresenter::Listen(bool on) {
    // Dropping the old subscription first keeps repeated calls from doubling it; a click heard
    // twice would flip the setting and flip it back.
    if (SettingView* old = _listening.Get()) old->Clicked.Unsubscribe(this, &SettingPresenter::OnClicked);
    _listening = on ? _view.Get() : nullptr;
    if (SettingView* view = _listening.Get()) view->Clicked.Subscribe(this, &SettingPresenter::OnClicked);
}

void SettingPresenter::OnClicked() {
    if (!_setting) return;
    if (_setting->IsEnable())
        _setting->Disable();
    else
        _setting->Enable();
    Render();
}

void SettingPresenter::Render() {
    if (SettingView* view = _view.Get(); view && _setting) view->Render(_setting->IsEnable());
}

void SettingPresenter::Reflect(engine::Fields& f) { f("_view", _view); }

void SetupSettingPresenters::OnStart() {
    // Audio and vibration settings are passed by address from this component, so it must outlive
    // their use by the presenters.
    if (SettingPresenter* p = _audioPresenter.Get()) p->Init(&_audio);
    if (SettingPresenter* p = _musicPresenter.Get()) p->Init(_music.Get());
    if (SettingPresenter* p = _vibrationsPresenter.Get()) p->Init(&_vibration);
}

void SetupSettingPresenters::Reflect(engine::Fields& f) {
    f("_music", _music);
    f("_audioPresenter", _audioPresenter);
    f("_musicPresenter", _musicPresenter);
    f("_vibrationsPresenter", _vibrationsPresenter);
}
