#include "feedback/MoneyAudio.h"

#include "platform/data/Fields.h"
#include "platform/services/Random.h"

void MoneyAudio::PlayMoneySound() {
    if (!_canPlayMoneySound) return;
    SetMixerFloat(MoneyPitch, engine::Random::Shared().Range(0.98f, 1.03f));
    Play(_moneySound);
    // Counted down in the tick rather than by a routine per coin: paying makes a request every
    // frame, and a routine each would ask the heap for its frame every time.
    _canPlayMoneySound = false;
    _gateOpensIn = _delayBetweenMoneySound;
}

void MoneyAudio::PlayBuySound() { Play(_buySound); }

void MoneyAudio::OnTick(float dt) {
    if (_canPlayMoneySound) return;
    _gateOpensIn -= dt;
    if (_gateOpensIn <= 0.f) _canPlayMoneySound = true;
}

void MoneyAudio::Reflect(engine::Fields& f) {
    BaseAudio::Reflect(f);
    f("_delayBetweenMoneySound", _delayBetweenMoneySound);
    f("_moneySound", _moneySound);
    f("_buySound", _buySound);
}

void MoneyAudio::Configure(engine::AudioSource* source, SoundSettings money, SoundSettings buy) {
    SetAudioSource(source);
    _moneySound = std::move(money);
    _buySound = std::move(buy);
}
