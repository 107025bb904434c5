#include "autoplay/Walker.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/input/Input.h"
#include "platform/input/Keys.h"
#include "platform/navigation/NavPathStatus.h"
#include "platform/navigation/NavigationWorld.h"

namespace autoplay {

namespace {

glm::vec2 Flat(const glm::vec3& v) {
    return {v.x, v.z};
}

// Within this of a corner on the way, the next corner takes over: cutting corners a little keeps
// the walk smooth, and the floor's mesh already keeps its corners off the walls.
constexpr float kCornerReach = 0.4f;
// Within this of the end the stick eases off, so the last frame's step does not overshoot.
constexpr float kEaseDistance = 0.8f;

} // namespace

void Walker::SetTarget(const glm::vec3& target, float reach) {
    if (_hasTarget && glm::distance(Flat(target), Flat(_target)) < 0.05f) {
        _reach = reach;
        _dodges = 0;
        return;
    }
    _target = target;
    _reach = reach;
    _hasTarget = true;
    _arrived = false;
    _planned = false;
    _dodges = 0;
    _dodgeUntil = -1.0;
}

void Walker::Stop(engine::Input& input) {
    _hasTarget = false;
    _arrived = false;
    Feed(input, glm::vec2(0.f));
}

void Walker::Plan(const glm::vec3& at, const engine::NavigationWorld* navigation) {
    _corners.clear();
    _next = 0;
    _planned = true;
    if (navigation && navigation->FindPath(at, _target, _corners) != engine::NavPathStatus::Invalid &&
        !_corners.empty()) {
        // The mesh ends short of spots that lie on obstacles' edges; the last stretch is walked
        // straight, as a player would.
        if (glm::distance(Flat(_corners.back()), Flat(_target)) > 0.05f) _corners.push_back(_target);
        _next = 1;
    } else {
        _corners.clear();
        _corners.push_back(at);
        _corners.push_back(_target);
        _next = 1;
    }
}

bool Walker::Step(const glm::vec3& at, double now, const engine::NavigationWorld* navigation,
                  engine::Input& input, float random01) {
    if (!_hasTarget) {
        Feed(input, glm::vec2(0.f));
        return false;
    }
    const glm::vec2 here = Flat(at);
    const float left = glm::distance(here, Flat(_target));
    if (left <= _reach) {
        _arrived = true;
        Feed(input, glm::vec2(0.f));
        return true;
    }
    if (_arrived && left <= _reach * 2.f) { // pushed a little off the spot: not worth walking for
        Feed(input, glm::vec2(0.f));
        return true;
    }
    _arrived = false;
    if (!_planned) {
        Plan(at, navigation);
        _progressAt = at;
        _progressTime = now;
    }

    if (now < _dodgeUntil) {
        Feed(input, _dodge);
        return false;
    }
    if (glm::distance(here, Flat(_progressAt)) > 0.2f) {
        _progressAt = at;
        _progressTime = now;
    } else if (now - _progressTime > kStuckTime) {
        // Blocked (a customer, a corner): step aside for a moment, then plan afresh from there. Each
        // new try turns further from the way ahead - to one side, the other, then back the way he
        // came - and lasts longer, so a pocket between a customer and a counter is walked out of
        // the way it was walked into.
        const glm::vec2 toward = Flat(_corners[std::min(_next, _corners.size() - 1)]) - here;
        const glm::vec2 ahead = glm::length(toward) > 1e-3f ? glm::normalize(toward) : glm::vec2(1.f, 0.f);
        static constexpr float kTurns[] = {1.57f, -1.57f, 2.36f, -2.36f, 3.14f, 0.79f, -0.79f};
        const float turn =
            kTurns[static_cast<size_t>(_dodges) % std::size(kTurns)] + (random01 - 0.5f) * 0.4f;
        _dodge = glm::vec2(ahead.x * std::cos(turn) - ahead.y * std::sin(turn),
                           ahead.x * std::sin(turn) + ahead.y * std::cos(turn));
        const float lasts = kDodgeTime * (1.f + 0.5f * static_cast<float>(std::min(_dodges, 6)));
        _dodgeUntil = now + lasts;
        _progressAt = at;
        _progressTime = now + lasts;
        _planned = false;
        ++_dodges;
        Feed(input, _dodge);
        return false;
    }

    while (_next + 1 < _corners.size() && glm::distance(here, Flat(_corners[_next])) < kCornerReach)
        ++_next;
    const glm::vec2 toward = Flat(_corners[_next]) - here;
    const float distance = glm::length(toward);
    if (distance < 1e-4f) {
        Feed(input, glm::vec2(0.f));
        return false;
    }
    const bool last = _next + 1 == _corners.size();
    const float deflection = last ? std::clamp(left / kEaseDistance, 0.25f, 1.f) : 1.f;
    Feed(input, toward / distance * deflection);
    return false;
}

void Walker::Feed(engine::Input& input, glm::vec2 stick) {
    if (!input.GamepadConnected()) input.FeedGamepadConnected(true);
    // SDL's stick counts y downward; the game's forward (+z) is the stick pushed up.
    input.FeedGamepadAxis(engine::GamepadAxis::LeftX, stick.x);
    input.FeedGamepadAxis(engine::GamepadAxis::LeftY, -stick.y);
}

} // namespace autoplay
