/*
 * Runs tweens out of a pool of reusable slots. Create fills a slot and returns a handle to it;
 * Update passes the listed slots to Advance, which spends the delay, captures the start, wraps
 * loops and writes the value through Apply, or ends the tween through Finish. An ended tween is
 * only marked Dead, because its callbacks may still be running; Sweep, at both ends of Update,
 * empties such slots and returns them to the free list. Exceptions from getters, setters and
 * callbacks are reported and end the tween concerned.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/base/Errors.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenData.h"

namespace engine {

using detail::SlotState;
using detail::TweenData;

namespace {

// Frame times summed in float fall a hair short of the duration (or delay); without this slack a
// one-second tween at 60 fps could end a frame late.
float EndSlack(float duration) { return 1e-5f * std::max(1.f, duration); }

// More loop wraps than this in one update (a tiny duration, a huge frame) skip ahead instead.
constexpr int kMaxWraps = 64;

// Shared by all managers, so a handle from one manager can never match a slot of another made
// later at the same address.
uint32_t g_generation = 0;
// Skips 0 when the counter wraps, since 0 is what default handles and unused slots carry.
uint32_t NextGeneration() {
    if (++g_generation == 0) ++g_generation;
    return g_generation;
}

std::vector<const TweenManager*>& LiveManagers() {
    static std::vector<const TweenManager*> managers;
    return managers;
}

} // namespace

TweenManager::TweenManager() {
    LiveManagers().push_back(this);
    SetCurrent(this);
}

// OnKill does not run for tweens still live here. Once the manager is off the live list, remaining
// handles resolve to nothing.
TweenManager::~TweenManager() {
    for (uint32_t i = 0; i < _slots; ++i) {
        TweenData& tw = Slot(i);
        Object::Release(tw.life);
        tw.life = nullptr;
    }
    std::erase(LiveManagers(), this);
    WorldContext::Uninstall(this);
}

bool TweenManager::IsLive(const TweenManager* manager) {
    const auto& all = LiveManagers();
    return std::find(all.begin(), all.end(), manager) != all.end();
}

// Chunks are allocated separately, so adding one leaves existing slots where they are. The
// TweenData references held across callbacks rely on this, as a callback may create tweens.
TweenData& TweenManager::Slot(uint32_t index) const { return _chunks[index / kChunk][index % kChunk]; }

TweenData* TweenManager::Resolve(uint32_t index, uint32_t generation) const {
    if (index >= _slots) return nullptr;
    TweenData& tw = Slot(index);
    return tw.generation == generation && tw.state == SlotState::Live ? &tw : nullptr;
}

// Rounds up to whole chunks. A slot index appears at most once in each list, so this capacity
// covers every slot.
void TweenManager::Reserve(size_t count) {
    while (_chunks.size() * kChunk < count) _chunks.push_back(std::make_unique<TweenData[]>(kChunk));
    _free.reserve(_chunks.size() * kChunk);
    _active.reserve(_chunks.size() * kChunk);
}

TweenHandle TweenManager::Create(TweenData&& tween) {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        if (_slots == _chunks.size() * kChunk) Reserve(_slots + kChunk);
        index = _slots++;
    }
    TweenData& tw = Slot(index);
    // Overwrites the whole slot, so generation, state and seed have to be set afterwards. The
    // fresh generation is what makes handles to the slot's previous tween stop resolving.
    tw = std::move(tween);
    tw.generation = NextGeneration();
    tw.state = SlotState::Live;
    tw.seed = 0x9E3779B97F4A7C15ull * ++_seeds;
    // Paired with the Release in Sweep or in the destructor.
    Object::Retain(tw.life);
    ++_live;
    _active.push_back(index);
    return TweenHandle(this, index, tw.generation);
}

void TweenManager::Update(float dt, float unscaledDt) {
    // A callback may call Update again; a nested Sweep would remove entries from the list being
    // walked.
    if (_updating) return;
    _updating = true;
    Sweep();
    // Tweens created by the callbacks below are appended past `count` and wait for the next update.
    const size_t count = _active.size();
    for (size_t k = 0; k < count; ++k) Advance(_active[k], dt, unscaledDt);
    Sweep();
    _updating = false;
}

void TweenManager::Advance(uint32_t index, float dt, float unscaledDt) {
    TweenData& tw = Slot(index);
    if (tw.state != SlotState::Live || tw.paused || tw.completed) return;
    if (!detail::TargetAlive(tw)) return Drop(index);
    float step = tw.unscaled ? unscaledDt : dt;
    if (!tw.started) {
        // Time left over from the delay goes into the first loop: with 0.2 left and a step of 0.3,
        // the tween starts 0.1 in. The start value is read only now, so changes made to the target
        // during the delay count.
        if (tw.delay - step > EndSlack(tw.delay)) {
            tw.delay -= step;
            return;
        }
        step = std::max(0.f, step - tw.delay);
        tw.delay = 0.f;
        if (!Start(index)) return;
    }
    tw.elapsed += step;
    // Finishes at once whatever the loop count, and keeps a zero duration away from the divisions
    // below.
    if (tw.duration <= 0.f) return Finish(index);
    // With a duration of 1 and 3 loops, 2.5 elapsed wraps twice and leaves loop 2 at 0.5; 3.2
    // would reach the last loop's end and finish.
    for (int wraps = 0; tw.elapsed >= tw.duration - EndSlack(tw.duration);) {
        if (tw.loops >= 0 && tw.loop + 1 >= tw.loops) return Finish(index);
        // The slack lets a loop end slightly early, which would otherwise leave a negative time.
        tw.elapsed = std::max(0.f, tw.elapsed - tw.duration);
        detail::NextLoop(tw);
        if (++wraps == kMaxWraps) tw.elapsed = std::fmod(tw.elapsed, tw.duration);
    }
    Apply(index, tw.elapsed / tw.duration);
}

bool TweenManager::Start(uint32_t index) {
    TweenData& tw = Slot(index);
    tw.started = true;
    try {
        detail::CaptureStart(tw);
    } catch (...) {
        Fail(index, "getter");
        return false;
    }
    return true;
}

// Returns true only if the tween is still live: a throwing setter or callback ends it, and
// OnUpdate may kill it. Callers must stop on false.
bool TweenManager::Apply(uint32_t index, float t) {
    TweenData& tw = Slot(index);
    try {
        detail::ApplyAt(tw, t);
    } catch (...) {
        Fail(index, "setter");
        return false;
    }
    return Invoke(index, &TweenData::onUpdate, "OnUpdate") && tw.state == SlotState::Live;
}

void TweenManager::Finish(uint32_t index) {
    TweenData& tw = Slot(index);
    tw.elapsed = tw.duration;
    if (!Apply(index, 1.f)) return;
    // Set before OnComplete runs, so a callback that completes its own tween again is turned away
    // by CompleteAt.
    tw.completed = true;
    if (!Invoke(index, &TweenData::onComplete, "OnComplete")) return;
    // Without autoKill the slot stays Live but completed, and Advance passes over it.
    if (tw.state == SlotState::Live && tw.autoKill) KillAt(index, false);
}

void TweenManager::CompleteAt(uint32_t index) {
    TweenData& tw = Slot(index);
    if (tw.state != SlotState::Live || tw.completed) return;
    if (!detail::TargetAlive(tw)) return Drop(index);
    if (!tw.started) {
        tw.delay = 0.f;
        if (!Start(index)) return;
    }
    // Steps through the remaining loops one by one because each can change the end value: four
    // Yoyo loops finish on a backward one, at the start value. An endless tween finishes its
    // current loop.
    if (tw.loops > 0)
        while (tw.loop + 1 < tw.loops) detail::NextLoop(tw);
    Finish(index);
}

void TweenManager::KillAt(uint32_t index, bool complete) {
    TweenData& tw = Slot(index);
    if (tw.state != SlotState::Live) return;
    if (complete && !tw.completed) {
        CompleteAt(index);
        // Completing normally kills the tween too; only one with autoKill off gets past here.
        if (tw.state != SlotState::Live) return;
    }
    // Marked ended before OnKill runs, so a Kill from inside the callback, or after it throws,
    // does nothing and OnKill cannot run twice.
    End(tw);
    Invoke(index, &TweenData::onKill, "OnKill");
}

// For a tween whose target has died: it ends without OnKill.
void TweenManager::Drop(uint32_t index) { End(Slot(index)); }

// Call it only on a Live slot, or the counts go wrong. The contents stay in place until Sweep.
void TweenManager::End(TweenData& tw) {
    tw.state = SlotState::Dead;
    --_live;
    ++_dead;
}

bool TweenManager::Invoke(uint32_t index, std::function<void()> TweenData::*callback, const char* hook) {
    TweenData& tw = Slot(index);
    if (!(tw.*callback)) return true;
    // Run a moved-out copy: the callback may replace itself (OnComplete(...) on its own handle)
    // without destroying the function that is running. Moving a std::function never allocates.
    std::function<void()> fn = std::move(tw.*callback);
    tw.*callback = nullptr;
    const uint32_t generation = tw.generation;
    bool ok = true;
    try {
        fn();
    } catch (...) {
        ok = false;
        errors::Report(Describe(index, hook), std::current_exception());
    }
    // Put back for the next call, as OnUpdate runs repeatedly, unless the callback installed a
    // replacement or the slot now belongs to another tween.
    if (tw.generation == generation && !(tw.*callback)) tw.*callback = std::move(fn);
    if (!ok) KillAt(index, false);
    return ok;
}

// Must be called from inside a catch block, as it reports the exception being handled. The report
// comes first because KillAt runs OnKill.
void TweenManager::Fail(uint32_t index, const char* hook) {
    errors::Report(Describe(index, hook), std::current_exception());
    KillAt(index, false);
}

std::string TweenManager::Describe(uint32_t index, const char* hook) const {
    const TweenData& tw = Slot(index);
    std::string out = "Tween ";
    out += tw.label;
    // The transform and key are followed only while the target is known to be alive; otherwise the
    // text is just label and hook, such as "Tween Fade setter".
    if (tw.life && tw.life->alive) {
        if (tw.transform) {
            out += " on '" + tw.transform->object().Path() + "'";
        } else {
            // Tweens with a life block were keyed by an Object (Fade, To, Value with a target).
            const Object* target = static_cast<const Object*>(tw.key);
            if (const auto* c = dynamic_cast<const Component*>(target))
                out += " on " + c->Describe();
            else if (const auto* o = dynamic_cast<const SceneObject*>(target))
                out += " on '" + o->Path() + "'";
            else
                out += " on " + errors::TypeName(typeid(*target));
        }
    }
    out += ' ';
    out += hook;
    return out;
}

bool TweenManager::Matches(const TweenData& tw, const void* key) const {
    // A null key matches nothing, so tweens without a key are not treated as one group.
    return key && tw.state == SlotState::Live && tw.key == key && detail::TargetAlive(tw);
}

int TweenManager::CompleteAll(const void* key) {
    int acted = 0;
    const size_t count = _active.size(); // not the tweens their OnComplete starts
    for (size_t k = 0; k < count; ++k) {
        const uint32_t index = _active[k];
        const TweenData& tw = Slot(index);
        // Checked again at each turn, since an earlier tween's callback may have ended this one.
        if (!Matches(tw, key) || tw.completed) continue;
        CompleteAt(index);
        ++acted;
    }
    return acted;
}

int TweenManager::KillAll(const void* key, bool complete) {
    int acted = 0;
    const size_t count = _active.size();
    for (size_t k = 0; k < count; ++k) {
        const uint32_t index = _active[k];
        if (!Matches(Slot(index), key)) continue;
        KillAt(index, complete);
        ++acted;
    }
    return acted;
}

int TweenManager::KillAll() {
    int acted = 0;
    const size_t count = _active.size();
    for (size_t k = 0; k < count; ++k) {
        const uint32_t index = _active[k];
        // No key is compared, so unkeyed tweens are killed too.
        if (Slot(index).state != SlotState::Live) continue;
        KillAt(index, false);
        ++acted;
    }
    return acted;
}

// Paused tweens count, and so do completed ones kept alive with autoKill off.
bool TweenManager::IsTweening(const void* key) const {
    return std::any_of(_active.begin(), _active.end(), [&](uint32_t i) { return Matches(Slot(i), key); });
}

void TweenManager::Sweep() {
    if (_dead == 0) return;
    // First empty the ended slots (destroying captured state may itself create or kill tweens,
    // hence indices and a re-read size), then hand the emptied ones back.
    for (size_t k = 0; k < _active.size(); ++k) {
        TweenData& tw = Slot(_active[k]);
        if (tw.state != SlotState::Dead) continue;
        // Changed before the contents are destroyed, so the slot is already counted out if that
        // runs other code.
        tw.state = SlotState::Cleaned;
        --_dead;
        Object::Release(tw.life);
        tw.life = nullptr;
        tw.transform = nullptr;
        tw.key = nullptr;
        tw.get = nullptr;
        tw.set = nullptr;
        tw.onComplete = nullptr;
        tw.onUpdate = nullptr;
        tw.onKill = nullptr;
    }
    // Takes only Cleaned slots. One that died during the pass above, behind the loop, stays Dead
    // and counted for the next sweep.
    std::erase_if(_active, [this](uint32_t index) {
        TweenData& tw = Slot(index);
        if (tw.state != SlotState::Cleaned) return false;
        tw.state = SlotState::Free;
        // Offered for reuse only as it leaves the active list; any earlier and a new tween could
        // list the same index twice.
        _free.push_back(index);
        return true;
    });
}

} // namespace engine
