/*
 * Runs a clock over one clip at a time and chains queued ones. _current and _queue hold indices
 * into _clips, with -1 for idle; AddClip replaces in place or appends, so those indices stay
 * right. OnTick advances the clock, and on a clip's end it goes idle, raises ClipEnded, then looks
 * at the queue.
 */
#include "platform/anim/AnimationPlayer.h"

#include <cmath>

#include "platform/data/Fields.h"

namespace engine {

void AnimationClipInfo::Reflect(Fields& f) {
    f("name", name);
    f("length", length);
    f("loop", loop);
    if (length < 0.f) length = 0.f;
}

void AnimationPlayer::Reflect(Fields& f) {
    f("_clips", _clips);
    f("_speed", _speed);
    f("_defaultClip", _defaultClip);
    f("_playAutomatically", _playAutomatically);
}

void AnimationPlayer::AddClip(std::string name, float length, bool loop) {
    // Looked up before the name is moved into the new clip.
    const int index = IndexOf(name);
    AnimationClipInfo clip{std::move(name), length < 0.f ? 0.f : length, loop};
    if (index >= 0)
        _clips[static_cast<size_t>(index)] = std::move(clip);
    else
        _clips.push_back(std::move(clip));
}

int AnimationPlayer::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < _clips.size(); ++i)
        if (_clips[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimationPlayer::Start(int index) {
    _current = index;
    _time = 0.f;
}

bool AnimationPlayer::Play(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) return false;
    _queue.clear();
    Start(index);
    return true;
}

bool AnimationPlayer::PlayQueued(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) return false;
    // Inside ClipEnded the player is idle but the queue hasn't been served yet. With B waiting, a
    // handler that queues C must get B then C, so _ending sends C to the back.
    if (_current < 0 && !_ending)
        Start(index);
    else
        _queue.push_back(index);
    return true;
}

void AnimationPlayer::Stop() {
    _queue.clear();
    _current = -1;
    _time = 0.f;
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    return _current >= 0 && _clips[static_cast<size_t>(_current)].name == name;
}

const std::string& AnimationPlayer::currentClip() const {
    static const std::string none;
    return _current >= 0 ? _clips[static_cast<size_t>(_current)].name : none;
}

float AnimationPlayer::normalizedTime() const {
    if (_current < 0) return 0.f;
    const float length = _clips[static_cast<size_t>(_current)].length;
    // A clip of zero length counts as finished, which also avoids dividing by zero.
    return length > 0.f ? _time / length : 1.f;
}

void AnimationPlayer::OnEnable() {
    // Only an idle player starts the default, so a clip held through a disable carries on from its
    // place.
    if (_playAutomatically && !_defaultClip.empty() && _current < 0) Play(_defaultClip);
}

void AnimationPlayer::OnTick(float dt) {
    if (_current < 0) return;
    _time += dt * _speed;
    const AnimationClipInfo& clip = _clips[static_cast<size_t>(_current)];
    if (clip.loop) {
        // Keeps the overshoot, so a 2 s loop at 2.3 s goes on from 0.3 s. Zero length is left out
        // because fmod by 0 gives NaN.
        if (clip.length > 0.f && _time >= clip.length) _time = std::fmod(_time, clip.length);
        return;
    }
    if (_time < clip.length) return;

    // The name is copied and the state cleared before the event: a handler may add clips, which
    // can invalidate the clip reference, and its Play must not be overwritten afterwards.
    _endedName = clip.name;
    _current = -1;
    _time = 0.f;
    _ending = true;
    ClipEnded.Raise(_endedName);
    _ending = false;
    // A handler's Play has made _current valid again, and then the queue waits for that clip.
    if (_current < 0 && !_queue.empty()) {
        const int next = _queue.front();
        _queue.erase(_queue.begin());
        Start(next);
    }
}

} // namespace engine
