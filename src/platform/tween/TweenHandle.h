#pragma once
// A game object's grip on one running tween: set it up fluently right after creating it, act on it
// later. It is a plain value (copy it freely); once the tween has ended - completed, killed, or
// dropped because its target died - every call on it does nothing and the queries report "not
// active", even if the manager that ran it is gone.

#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace engine {

class TweenManager;
namespace detail {
struct TweenData;
}

// How a tween with more than one loop plays its next loop.
enum class LoopType : uint8_t {
    Restart,     // from the start value again
    Yoyo,        // backwards, then forwards again, ...
    Incremental, // onwards from where the last loop ended, by the same change
};

class TweenHandle {
public:
    TweenHandle() = default;

    // --- Set-up. Each returns the handle so calls chain. ---
    TweenHandle& SetEase(Ease ease);
    // Total loops; -1 loops forever. 0 counts as 1.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds to wait before starting; only before the tween has started.
    TweenHandle& SetDelay(float seconds);
    // true: advance with wall time, ignoring the clock's time scale (interface during pause).
    TweenHandle& SetUpdate(bool unscaled);
    // After the end value has been applied.
    TweenHandle& OnComplete(std::function<void()> callback);
    // After every change of the value.
    TweenHandle& OnUpdate(std::function<void()> callback);
    // When the tween goes for any reason but its target's death (completed, killed, failed).
    TweenHandle& OnKill(std::function<void()> callback);
    // false: a completed tween stays alive (at its end, not playing) until killed.
    TweenHandle& SetAutoKill(bool autoKill);

    // --- Actions. ---
    // Jump to the end now (of the last loop; of the current cycle when looping forever), run
    // OnUpdate and OnComplete, then kill it.
    void Complete();
    // Remove it; OnComplete runs only when `complete` (after jumping to the end).
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // --- Queries. ---
    bool IsActive() const;
    bool IsPlaying() const; // active, not paused and not completed (also while waiting out a delay)
    // Seconds played, without the delay; over all loops so far, or within the current one.
    float Elapsed(bool includeLoops = true) const;
    // One loop's length, or all loops' (infinite when looping forever).
    float Duration(bool includeLoops = true) const;

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    friend class TweenManager;
    TweenHandle(TweenManager* manager, uint32_t index, uint32_t generation)
        : _manager(manager), _index(index), _generation(generation) {}
    // The tween behind the handle, or nullptr once it has ended or its manager has gone.
    detail::TweenData* Target() const;

    TweenManager* _manager = nullptr;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

} // namespace engine
