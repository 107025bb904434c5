#pragma once
// The money sounds: a coin for each payment step or bill (at most one every
// _delayBetweenMoneySound seconds, its pitch a little off each time) and a fanfare when a purchase
// completes. The gate closes on every request that gets through it, sound on or off.

#include "feedback/BaseAudio.h"

class MoneyAudio : public BaseAudio {
public:
    static constexpr const char* MoneyPitch = "MoneyPitch";

    void PlayMoneySound();
    void PlayBuySound();
    bool CanPlayMoneySound() const { return _canPlayMoneySound; }

    void OnTick(float dt) override;
    void Reflect(engine::Fields& f);
    void Configure(engine::AudioSource* source, SoundSettings money, SoundSettings buy);

private:
    float _delayBetweenMoneySound = 0.1f;
    SoundSettings _moneySound;
    SoundSettings _buySound;
    bool _canPlayMoneySound = true;
    float _gateOpensIn = 0.f; // while the gate is closed: game seconds until it opens
};
