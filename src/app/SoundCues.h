#pragma once
// The sounds of the shop floor until the game's own audio settings and sources take over: a blip
// when an item lands on the player's back (rising with the pile), a thud when one leaves, a coin
// when the wallet grows, a fanfare when a buy zone is paid. It lives on a persistent object and
// re-binds itself to whatever player, wallet and buy zones the current level holds.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine
class BuyZonePresenter;
class MoneyHolder;
class PlayerStackPresenter;
class Stackable;

namespace app {

class ClipLibrary;

class SoundCues : public engine::Component {
public:
    void Bind(const ClipLibrary& clips);
    void OnTick(float dt) override;
    void OnDisable() override;

private:
    void BindCharacter();
    void ScanZones();
    void OnItemAdded(Stackable*);
    void OnItemRemoved(Stackable*);
    void OnBalanceChanged(int32_t balance);
    void OnZonePaid(BuyZonePresenter*);
    void Play(const engine::AudioClip* clip, float volume, float pitch);

    engine::Ref<engine::AudioSource> _source;
    const engine::AudioClip* _pickUp = nullptr;
    const engine::AudioClip* _drop = nullptr;
    const engine::AudioClip* _coin = nullptr;
    const engine::AudioClip* _buy = nullptr;

    engine::Ref<PlayerStackPresenter> _stack;
    engine::Ref<MoneyHolder> _wallet;
    std::vector<engine::Ref<BuyZonePresenter>> _zones;
    std::vector<BuyZonePresenter*> _found; // reused by each scan
    size_t _objectsSeen = 0; // scene size at the last scan: objects appear when zones are paid
    int32_t _lastBalance = 0;
    float _sinceCoin = 1.f;
    float _sinceScan = 0.f;
};

} // namespace app
