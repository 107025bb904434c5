/*
 * Subscribes to the player's stack, the wallet and the buy zones, and answers their events with
 * one-shot clips on a single AudioSource. OnTick looks for whatever is not yet bound and runs the
 * two timers that limit coins and zone scans; OnDisable undoes the subscriptions. Bind supplies
 * the clips and the source, and until then Play does nothing.
 */
#include "app/SoundCues.h"

#include <algorithm>

#include "app/ClipLibrary.h"
#include "money/MoneyHolder.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "stacks/StackPresenter.h"
#include "unlocking/BuyZonePresenter.h"

namespace app {
namespace {
constexpr float kCoinGap = 0.06f; // a pile of bills pours in: one coin per short gap, not per bill
constexpr float kPitchPerItem = 0.04f;
constexpr float kScanGap = 0.5f;
} // namespace

void SoundCues::Bind(const ClipLibrary& clips) {
    _pickUp = clips.Find("PickUp");
    _drop = clips.Find("Drop");
    _coin = clips.Find("Coin");
    _buy = clips.Find("Buy");
    // A source already on the object is reused, so binding again adds no second one.
    _source = object().GetComponent<engine::AudioSource>();
    if (!_source) _source = object().AddComponent<engine::AudioSource>();
}

void SoundCues::OnTick(float dt) {
    _sinceCoin += dt;
    _sinceScan += dt;
    // Bills come and go all the time; a changed scene is looked at twice a second at most.
    if (!_stack || !_wallet) BindCharacter();
    // A change seen 0.2 seconds after the last scan waits until 0.5 have passed.
    if (scene().ObjectCount() != _objectsSeen && _sinceScan >= kScanGap) ScanZones();
}

void SoundCues::OnDisable() {
    if (_stack) {
        _stack->Added.Unsubscribe(this, &SoundCues::OnItemAdded);
        _stack->Removed.Unsubscribe(this, &SoundCues::OnItemRemoved);
    }
    if (_wallet) _wallet->BalanceChanged.Unsubscribe(this, &SoundCues::OnBalanceChanged);
    for (auto& zone : _zones)
        if (zone) zone->FirstTimeUnlocked.Unsubscribe(this, &SoundCues::OnZonePaid);
    // Emptied refs make the next tick search and subscribe again.
    _stack.Reset();
    _wallet.Reset();
    _zones.clear();
}

void SoundCues::BindCharacter() {
    if (!_stack) {
        if (auto* stack = scene().FindFirst<PlayerStackPresenter>()) {
            _stack = stack;
            stack->Added.Subscribe(this, &SoundCues::OnItemAdded);
            stack->Removed.Subscribe(this, &SoundCues::OnItemRemoved);
        }
    }
    if (!_wallet) {
        if (auto* wallet = scene().FindFirst<MoneyHolder>()) {
            _wallet = wallet;
            // Taken at binding, so the first change is compared with the real balance and not with
            // zero.
            _lastBalance = wallet->Value();
            wallet->BalanceChanged.Subscribe(this, &SoundCues::OnBalanceChanged);
        }
    }
}

void SoundCues::ScanZones() {
    _objectsSeen = scene().ObjectCount();
    _sinceScan = 0.f;
    std::erase_if(_zones, [](const engine::Ref<BuyZonePresenter>& z) { return !z; });
    scene().FindAllOfType(_found);
    for (BuyZonePresenter* zone : _found) {
        // Subscribing a known zone again could play its sound twice.
        const bool known = std::any_of(_zones.begin(), _zones.end(), [zone](const auto& z) { return z.Get() == zone; });
        if (known) continue;
        zone->FirstTimeUnlocked.Subscribe(this, &SoundCues::OnZonePaid);
        _zones.emplace_back(zone);
    }
}

void SoundCues::OnItemAdded(Stackable*) {
    // Five items give pitch 1.2; from fifteen on it is held at 1.6.
    const float pitch = 1.f + kPitchPerItem * static_cast<float>(_stack ? _stack->Count() : 0);
    Play(_pickUp, 0.6f, std::min(pitch, 1.6f));
}

void SoundCues::OnItemRemoved(Stackable*) { Play(_drop, 0.5f, 1.f); }

void SoundCues::OnBalanceChanged(int32_t balance) {
    const bool grew = balance > _lastBalance;
    // Stored before the early return, so spending and muted gains move the baseline too. Going
    // 100, 40, 50 counts the last step as growth.
    _lastBalance = balance;
    if (!grew || _sinceCoin < kCoinGap) return;
    _sinceCoin = 0.f;
    Play(_coin, 0.5f, 1.f);
}

void SoundCues::OnZonePaid(BuyZonePresenter*) { Play(_buy, 0.8f, 1.f); }

void SoundCues::Play(const engine::AudioClip* clip, float volume, float pitch) {
    if (!clip || !_source) return;
    // The source is shared, so pitch is set each time; otherwise a drop would keep the raised
    // pitch of the last pick-up.
    _source->SetPitch(pitch);
    _source->PlayOneShot(clip, volume);
}

} // namespace app
