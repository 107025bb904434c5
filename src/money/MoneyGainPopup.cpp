/*
 * Turns the wallet's balance announcements into a short label animation. Each announcement is
 * compared with the last balance seen, and a rise sets the sum on show and restarts its age; the
 * tick then moves and fades the label from that age until it expires. A sum of 0 means idle.
 */
#include "money/MoneyGainPopup.h"

#include <algorithm>
#include <charconv>

#include "money/MoneyHolder.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"

void MoneyGainPopup::Reflect(engine::Fields& f) {
    f("_wallet", _wallet);
    f("_label", _label);
    f("_group", _group);
    f("_text", _text);
    f("_duration", _duration);
    f("_rise", _rise);
}

void MoneyGainPopup::OnStart() {
    if (engine::SceneObject* label = _label.Get()) {
        _rest = label->transform().localPosition();
        label->SetActive(false);
    }
}

void MoneyGainPopup::OnEnable() { Listen(true); }
void MoneyGainPopup::OnDisable() { Listen(false); }

void MoneyGainPopup::Listen(bool on) {
    if (on == _listening) return;
    MoneyHolder* wallet = _wallet.Get();
    if (on && !wallet) return;
    if (on) {
        // Read afresh at each subscription, so money that came in while this was disabled does not
        // pop up as a gain.
        _balance = wallet->Value();
        wallet->BalanceChanged.Subscribe(this, &MoneyGainPopup::OnBalanceChanged);
    } else if (wallet) {
        wallet->BalanceChanged.Unsubscribe(this, &MoneyGainPopup::OnBalanceChanged);
    }
    _listening = on;
}

void MoneyGainPopup::OnBalanceChanged(int32_t balance) {
    const int32_t gain = balance - _balance;
    _balance = balance;
    engine::SceneObject* label = _label.Get();
    if (gain <= 0 || !label) return;
    // A gain of 3 while "+5" is still up shows "+8"; once that has expired it shows "+3".
    _shown = _age < _duration && _shown > 0 ? _shown + gain : gain;
    _age = 0.f;
    char digits[16] = {'+'};
    const auto end = std::to_chars(digits + 1, digits + sizeof digits, _shown).ptr;
    if (engine::ui::Text* text = _text.Get()) text->SetText(std::string_view(digits, static_cast<size_t>(end - digits)));
    label->SetActive(true);
}

void MoneyGainPopup::OnTick(float dt) {
    if (_shown == 0) return;
    engine::SceneObject* label = _label.Get();
    if (!label) return;
    _age += dt;
    if (_age >= _duration) {
        label->SetActive(false);
        _shown = 0;
        return;
    }
    // A _duration of 0 never gets here, so there is no division by zero. At t = 0.75 the label has
    // climbed 0.9375 of _rise and its alpha is 0.5.
    const float t = _age / _duration;
    // Quick out of the head, slowing as it goes; opaque for the first half, then fading.
    label->transform().SetLocalPosition(_rest + glm::vec3(0.f, _rise * (1.f - (1.f - t) * (1.f - t)), 0.f));
    if (engine::ui::Group* group = _group.Get()) group->SetAlpha(std::clamp(2.f - 2.f * t, 0.f, 1.f));
}
