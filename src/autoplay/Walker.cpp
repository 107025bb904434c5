#include "autoplay/Walker.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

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

// Whether a straight walk from a to b stays on the floor: the mesh knows no straight lines, so the
// way is sampled every half metre.
bool OnFloor(const engine::NavigationWorld* navigation, const glm::vec3& a, const glm::vec3& b) {
    if (!navigation) return true;
    const float length = glm::distance(Flat(a), Flat(b));
    const int samples = std::max(1, static_cast<int>(length / 0.5f));
    for (int i = 0; i <= samples; ++i) {
        const glm::vec3 p = a + (b - a) * (static_cast<float>(i) / static_cast<float>(samples));
        if (!navigation->SamplePosition(p, 0.15f)) return false;
    }
    return true;
}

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
        WalkRound(navigation);
    } else {
        _corners.clear();
        _corners.push_back(at);
        _corners.push_back(_target);
        _next = 1;
    }
}

void Walker::WalkRound(const engine::NavigationWorld* navigation) {
    // The player's own half-width, and a margin: a pad acts on him as soon as he touches it.
    constexpr float kClearance = 0.55f;
    constexpr int kMostDetours = 12;
    // The mesh's own corners may lie on a pad (it knows nothing of them): out of it first, or every
    // leg to such a corner would need a detour that cannot help.
    for (size_t i = 1; i + 1 < _corners.size(); ++i)
        for (const KeepOut& k : _keepOuts) {
            const float reach = k.radius + kClearance;
            const glm::vec2 c = Flat(_corners[i]);
            const glm::vec2 off = c - k.centre;
            const float d = glm::length(off);
            if (d >= reach || d < 1e-3f) continue;
            const glm::vec2 p = k.centre + off / d * (reach + 0.1f);
            const glm::vec3 point(p.x, _corners[i].y, p.y);
            if (OnFloor(navigation, _corners[i - 1], point) && OnFloor(navigation, point, _corners[i + 1]))
                _corners[i] = point;
        }
    for (int detour = 0; detour < kMostDetours; ++detour) {
        bool bent = false;
        for (size_t i = 1; i < _corners.size() && !bent; ++i) {
            const glm::vec2 a = Flat(_corners[i - 1]), b = Flat(_corners[i]);
            const glm::vec2 ab = b - a;
            const float length2 = glm::dot(ab, ab);
            if (length2 < 1e-6f) continue;
            for (const KeepOut& k : _keepOuts) {
                const float t = std::clamp(glm::dot(k.centre - a, ab) / length2, 0.f, 1.f);
                const glm::vec2 nearest = a + ab * t;
                const float reach = k.radius + kClearance;
                if (glm::distance(nearest, k.centre) >= reach) continue;
                // Past the pad on one side or the other (the side the way already leans to first,
                // if the floor is there): two corners abreast of it, before and after, so that
                // neither leg cuts back across it, wide enough that cutting a corner (kCornerReach)
                // still misses it where the floor allows, closer in where it does not.
                const glm::vec2 along = ab / std::sqrt(length2);
                glm::vec2 side(-along.y, along.x);
                if (glm::dot(nearest - k.centre, side) < 0.f) side = -side;
                bool placed = false;
                for (const float out : {kCornerReach + 0.1f, 0.1f})
                    for (const glm::vec2 s : {side, -side}) {
                        if (placed) break;
                        const float r = reach + out;
                        // Never back past where the leg starts, nor on beyond where it ends.
                        const float length = std::sqrt(length2);
                        const float foot = std::clamp(glm::dot(k.centre - a, along), 0.f, length);
                        const glm::vec2 abreast = k.centre + s * r;
                        const glm::vec2 b0 = abreast - along * std::min(r, foot);
                        const glm::vec2 b1 = abreast + along * std::min(r, length - foot);
                        const glm::vec3 before(b0.x, 0.f, b0.y), after(b1.x, 0.f, b1.y);
                        if (!OnFloor(navigation, _corners[i - 1], before) || !OnFloor(navigation, before, after) ||
                            !OnFloor(navigation, after, _corners[i]))
                            continue;
                        _corners.insert(_corners.begin() + static_cast<std::ptrdiff_t>(i), {before, after});
                        placed = true;
                    }
                if (placed) {
                    bent = true;
                    break;
                }
            }
        }
        if (!bent) return;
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
    float deflection = last ? std::clamp(left / kEaseDistance, 0.25f, 1.f) : 1.f;
    if (last && _stride > 1e-4f)
        deflection = std::clamp(std::min(deflection, 0.8f * left / _stride), 0.05f, 1.f);
    Feed(input, toward / distance * deflection);
    return false;
}

void Walker::Feed(engine::Input& input, glm::vec2 stick) {
    if (!input.GamepadConnected()) input.FeedGamepadConnected(true);
    // The pad's dead zone swallows the first part of the throw: push past it, so that what the
    // game reads is the deflection meant.
    const float meant = glm::length(stick);
    if (meant > 1e-4f) {
        const float zone = input.gamepadDeadZone();
        stick *= (zone + std::min(meant, 1.f) * (1.f - zone)) / meant;
    }
    // SDL's stick counts y downward; the game's forward (+z) is the stick pushed up.
    input.FeedGamepadAxis(engine::GamepadAxis::LeftX, stick.x);
    input.FeedGamepadAxis(engine::GamepadAxis::LeftY, -stick.y);
}

} // namespace autoplay
