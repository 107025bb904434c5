/*
 * Works out each billboard afresh from its effect's clock, so no particle state is carried between
 * calls; the returned list holds until the next Gather.
 */
#include "app/ParticleFeed.h"

#include <cmath>

#include "platform/anim/ParticleEffect.h"
#include "platform/scene/Transform.h"

namespace app {

const std::vector<engine::Particle>& ParticleFeed::Gather() {
    _particles.clear();
    constexpr float kCycle = 0.9f; // seconds a billboard takes to rise and fade
    constexpr float kTurn = 6.2831853f;
    for (const engine::ParticleEffect* effect : engine::ParticleEffect::Enabled()) {
        if (!effect->isPlaying()) continue;
        const glm::vec3 origin = effect->transform().position();
        for (int i = 0; i < kPerEffect; ++i) {
            // Billboards are spaced evenly through the cycle. At time 0.45, number 0 is at phase
            // 0.5 and number 3 has wrapped to 0.
            const float phase = std::fmod(effect->time() / kCycle + static_cast<float>(i) / kPerEffect, 1.f);
            const float angle = kTurn * (static_cast<float>(i) / kPerEffect) + effect->time() * 1.7f;
            const float spread = 0.15f + 0.35f * phase;
            engine::Particle p;
            p.position = origin + glm::vec3(std::cos(angle) * spread, 0.2f + 1.1f * phase, std::sin(angle) * spread);
            p.size = 0.35f * (1.f - 0.5f * phase);
            // Opacity nears zero as phase nears 1, which hides the jump back to the bottom.
            p.color = {1.f, 0.92f, 0.6f, 0.85f * (1.f - phase)};
            _particles.push_back(p);
        }
    }
    return _particles;
}

} // namespace app
