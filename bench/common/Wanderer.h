#pragma once
// A benchmark's walker: a navigation agent that heads for one of a set of spots and, once there (or
// once its path fails), for another, for ever. Draws from its own generator, so runs repeat.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/navigation/NavAgent.h"
#include "platform/scene/Component.h"
#include "platform/services/Random.h"

namespace bench {

class Wanderer : public engine::Component {
public:
    Wanderer(const std::vector<glm::vec3>* spots, uint64_t seed) : _spots(spots), _random(seed) {}
    void OnTick(float) override {
        auto* agent = GetComponent<engine::NavAgent>();
        if (agent->pathPending()) return;
        if (!agent->hasPath() || agent->remainingDistance() < agent->stoppingDistance())
            agent->SetDestination((*_spots)[static_cast<size_t>(_random.Range(0, static_cast<int>(_spots->size())))]);
    }

private:
    const std::vector<glm::vec3>* _spots;
    engine::Random _random;
};

} // namespace bench
