#pragma once
// Who pulses, and the sounds that go with the same events:
//  - BuyZoneHaptic: each payment step into its buy zone pulses and asks for the money sound; the
//    zone paid for the first time plays the purchase sound.
//  - MoneyMagnetHaptics: each bill the player's magnet pulls in pulses.
//  - StackHaptics: each item landing on or leaving the player's stack pulses and plays the stack's
//    sound.
// Each listens while enabled.

#include "platform/scene/Ref.h"
#include "feedback/BaseHaptics.h"

class BuyZonePresenter;
class MoneyAudio;
class MoneyMagnit;
class StackAudio;
class StackPresenter;
class Stackable;

namespace engine {
class Fields;
}

class BuyZoneHaptic : public BaseHaptics {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(BuyZonePresenter* zone, MoneyAudio* audio);

private:
    void OnUnlocking();
    void OnFirstTimeUnlocked(BuyZonePresenter*);

    engine::Ref<BuyZonePresenter> _buyZonePresenter;
    engine::Ref<MoneyAudio> _buyZoneAudio;
    engine::Ref<BuyZonePresenter> _listening;
};

class MoneyMagnetHaptics : public BaseHaptics {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(MoneyMagnit* magnet);

private:
    void OnAttracted(int32_t);

    engine::Ref<MoneyMagnit> _moneyMagnet;
    engine::Ref<MoneyMagnit> _listening;
};

class StackHaptics : public BaseHaptics {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(StackPresenter* playerStack, StackAudio* audio);

private:
    void OnAdded(Stackable*);
    void OnRemoved(Stackable*);

    engine::Ref<StackPresenter> _playerStackPresenter;
    engine::Ref<StackAudio> _stackAudio;
    engine::Ref<StackPresenter> _listening;
};
