#pragma once
// Plays named clips one at a time and tells game code when one is over; the renderer poses the
// model from currentClip() and time().
//
// Time is game time (OnTick's dt x speed), so pausing and the time scale apply. A looping clip
// wraps and never ends. A clip that does not loop ends on the first tick at which its time reaches
// its length: the player stops, ClipEnded is raised once with the clip's name, and then, unless a
// handler started something else, the next queued clip starts from 0. A handler's PlayQueued joins
// the back of the queue; its Play replaces the queue.
//
// A disabled player (or one on an inactive object) holds its place until it is enabled again.

#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace engine {

class Fields;

struct AnimationClipInfo {
    std::string name;
    float length = 0.f; // seconds at speed 1, >= 0
    bool loop = false;

    void Reflect(Fields& f);
};

class AnimationPlayer : public Component {
public:
    // Adds a clip, or replaces the one of the same name.
    void AddClip(std::string name, float length, bool loop = false);
    bool HasClip(std::string_view name) const { return IndexOf(name) >= 0; }
    const std::vector<AnimationClipInfo>& clips() const { return _clips; }

    // Starts `name` from its beginning, dropping the queue. False (and nothing changes) when there
    // is no such clip.
    bool Play(std::string_view name);
    // Plays `name` after the current clip and whatever is queued before it; at once when idle.
    bool PlayQueued(std::string_view name);
    // Stops and drops the queue; no ClipEnded.
    void Stop();

    bool isPlaying() const { return _current >= 0; }
    bool IsPlaying(std::string_view name) const;
    // The clip playing now; empty when none.
    const std::string& currentClip() const;
    // Seconds into the current clip (wrapped for loops); 0 when idle.
    float time() const { return _time; }
    float normalizedTime() const;
    int queuedCount() const { return static_cast<int>(_queue.size()); }

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // Played each time the player is enabled, when set (level data).
    const std::string& defaultClip() const { return _defaultClip; }
    void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }
    bool playAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }

    Event<const std::string&> ClipEnded;

    // The queue has room for a few clips from the start, so queueing one in play allocates nothing.
    AnimationPlayer() { _queue.reserve(4); }

    void OnEnable() override;
    void OnTick(float dt) override;

    void Reflect(Fields& f);

private:
    int IndexOf(std::string_view name) const;
    void Start(int index);

    std::vector<AnimationClipInfo> _clips;
    std::vector<int> _queue;
    int _current = -1;
    float _time = 0.f;
    float _speed = 1.f;
    bool _ending = false;           // inside ClipEnded
    std::string _endedName;         // what ClipEnded hands out; survives clips added by handlers
    std::string _defaultClip;
    bool _playAutomatically = true;
};

} // namespace engine
