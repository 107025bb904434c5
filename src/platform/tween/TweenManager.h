#pragma once
// Runs every tween of one world, after the routines and before OnLateTick.
//
// Design:
//  - Tweens live in a pool of slots (fixed-size chunks, so a slot never moves while one of its
//    callbacks runs, plus a free list). Game code holds TweenHandles: slot index + generation.
//    A slot takes a fresh generation, unique across all managers, each time it is reused, so an
//    old handle can never reach the tween that inherited its slot, and ending a tween is just a
//    state change - no handle needs telling.
//  - A tween that ends is only marked; slots go back to the free list at the start and end of each
//    update, never while a callback may still be running. So callbacks may create, complete and
//    kill any tween, their own included, in the middle of the iteration.
//  - The start ("from") value is read when the tween starts: at its first update once its delay
//    is over (or at once, if it is completed before that). So a delayed tween moves from wherever
//    its target is when the delay ends, and tweens queued one after another chain up.
//  - A tween created inside a tween callback is first advanced by the next update; one created
//    elsewhere in the frame (OnTick, routines) by this frame's update.
//  - The target's LifeBlock is retained; a tween whose target has been destroyed is dropped
//    silently (no callbacks: they would most likely touch the dead object) at its next update.
//  - A steady update allocates nothing: buffers are reserved as tweens are created.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/WorldContext.h"
#include "platform/time/FrameSystem.h"
#include "platform/tween/TweenHandle.h"

namespace engine {

namespace detail {
struct TweenData;
}

class TweenManager : public FrameSystem {
public:
    // The newest manager becomes the current world's; see Tweens for the factories that use it.
    TweenManager();
    // Tweens still running end silently: by now their targets are usually gone too.
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager* Current() { return WorldContext::Current().Installed<TweenManager>(); }
    static void SetCurrent(TweenManager* manager) { WorldContext::Current().Install(manager); }

    // Game-time tweens advance by `dt`, SetUpdate(true) ones by `unscaledDt`.
    void AfterRoutines(float dt, float unscaledDt) override { Update(dt, unscaledDt); }
    void Update(float dt, float unscaledDt);

    // Takes a filled-in tween (see Tweens.cpp) into the pool.
    TweenHandle Create(detail::TweenData&& tween);
    // Room for `count` tweens without allocating in the pool.
    void Reserve(size_t count);

    // Every live tween whose key is `key` (a Transform's or an Object's address). Tweens started
    // by the callbacks these run are left alone. Return how many were acted on.
    int CompleteAll(const void* key);
    int KillAll(const void* key, bool complete = false);
    int KillAll(); // every tween; only their OnKill runs
    bool IsTweening(const void* key) const;
    int ActiveCount() const { return _live; }

private:
    friend class TweenHandle;

    detail::TweenData& Slot(uint32_t index) const;
    detail::TweenData* Resolve(uint32_t index, uint32_t generation) const;
    static bool IsLive(const TweenManager* manager);

    void Advance(uint32_t index, float dt, float unscaledDt);
    bool Start(uint32_t index);
    bool Apply(uint32_t index, float t);
    void Finish(uint32_t index);
    void CompleteAt(uint32_t index);
    void KillAt(uint32_t index, bool complete);
    void Drop(uint32_t index); // target gone: no callbacks
    void End(detail::TweenData& tween);
    bool Matches(const detail::TweenData& tween, const void* key) const;
    bool Invoke(uint32_t index, std::function<void()> detail::TweenData::*callback, const char* hook);
    void Fail(uint32_t index, const char* hook);
    std::string Describe(uint32_t index, const char* hook) const;
    void Sweep();

    static constexpr uint32_t kChunk = 128;
    std::vector<std::unique_ptr<detail::TweenData[]>> _chunks;
    uint32_t _slots = 0;           // slots ever handed out
    std::vector<uint32_t> _free;   // capacity kept >= _slots, so the sweep never allocates
    std::vector<uint32_t> _active; // live (and dead-but-unswept) slots, in creation order
    int _live = 0;
    int _dead = 0; // ended, not yet swept
    uint64_t _seeds = 0;
    bool _updating = false;
};

} // namespace engine
