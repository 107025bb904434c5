#pragma once
// What the renderer draws for particle effects. The effects are models only (playing or not, and
// for how long), so the look is made up here: a small puff of soft billboards per playing effect,
// rising from the effect's position and fading out, driven by the effect's own time (game time),
// so a paused game holds its puffs.

#include <vector>

#include "platform/render/Particle.h"

namespace app {

class ParticleFeed {
public:
    // Billboards each playing effect shows.
    static constexpr int kPerEffect = 6;

    // This frame's particles of every playing effect (ParticleEffect::Enabled(), no scene search).
    // The list is reused: gathering allocates nothing once warm.
    const std::vector<engine::Particle>& Gather();

private:
    std::vector<engine::Particle> _particles;
};

} // namespace app
