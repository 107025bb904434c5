#pragma once
// Walks the player to a spot the way a thumb on the stick would: along the floor's shortest way
// (the navigation mesh, which is the map a player reads off the screen), full deflection on the
// way, easing off near the end so he stops on the spot instead of running past it.
//
// Only the stick is touched: the walker feeds the gamepad's left stick through engine::Input, and
// the player's own movement does the rest, walls, customers and all. A walker that makes no headway
// (a customer in the way, a corner caught) steps aside for a moment and plans again.
//
// Allocation: the corner list keeps its capacity; walking allocates nothing once it has grown.

#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Input;
class NavigationWorld;
} // namespace engine

namespace autoplay {

class Walker {
public:
    // How close counts as there, in metres on the ground: small enough to stand inside a 1.6 m pad.
    static constexpr float kDefaultReach = 0.25f;
    // Seconds without 0.2 m of headway before stepping aside.
    static constexpr float kStuckTime = 1.f;
    // Seconds a sidestep lasts.
    static constexpr float kDodgeTime = 0.45f;

    // A new destination; the same one again (within a few centimetres) keeps the current plan, but
    // counts its sidesteps afresh.
    void SetTarget(const glm::vec3& target, float reach = kDefaultReach);
    // Stops where he is: the stick goes back to the centre.
    void Stop(engine::Input& input);
    // One frame: reads where the player stands at game time `now` and feeds the stick. True once he
    // is within reach of the target (the stick is centred then).
    bool Step(const glm::vec3& at, double now, const engine::NavigationWorld* navigation,
              engine::Input& input, float random01);

    // Spots to walk round, not over (the pads of other stations: each would take or give on the
    // way). Kept until set again; the target's own pad is left out by the caller.
    struct KeepOut {
        glm::vec2 centre{0.f}; // on the ground (x, z)
        float radius = 0.f;    // metres
    };
    void SetKeepOuts(const std::vector<KeepOut>& keepOuts) { _keepOuts = keepOuts; }

    // How far the player walks in one frame at full stick (metres): near the spot the stick is
    // eased so that no frame carries him past it, however long the frames are.
    void SetStride(float metres) { _stride = metres; }

    bool HasTarget() const { return _hasTarget; }
    const glm::vec3& Target() const { return _target; }
    bool Arrived() const { return _arrived; }
    // Sidesteps since the target was set: a spot he keeps failing to reach is given up by the bot.
    int Dodges() const { return _dodges; }

private:
    void Plan(const glm::vec3& at, const engine::NavigationWorld* navigation);
    // Bends the planned way round the keep-outs it crosses, through points on the floor.
    void WalkRound(const engine::NavigationWorld* navigation);
    static void Feed(engine::Input& input, glm::vec2 stick);

    glm::vec3 _target{0.f};
    float _reach = kDefaultReach;
    bool _hasTarget = false;
    bool _arrived = false;
    bool _planned = false;
    std::vector<glm::vec3> _corners;
    std::vector<KeepOut> _keepOuts;
    float _stride = 0.f;
    size_t _next = 0;
    glm::vec3 _progressAt{0.f};
    double _progressTime = 0.0;
    double _dodgeUntil = -1.0;
    glm::vec2 _dodge{0.f};
    int _dodges = 0;
};

} // namespace autoplay
