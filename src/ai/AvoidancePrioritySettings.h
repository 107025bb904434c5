#pragma once
// Hands out navigation avoidance priorities in creation order: 0, 1, ... 99, then 0 again, so
// neighbours seldom share one and the crowd has a stable pecking order.

#include "core/Singleton.h"

namespace engine {
class NavAgent;
}

class AvoidancePrioritySettings : public Singleton<AvoidancePrioritySettings> {
public:
    static constexpr int kPriorities = 100;

    // Gives the agent the next priority.
    void SetPriority(engine::NavAgent& agent);
    int NextPriority() const { return _priority; }

private:
    int _priority = 0;
};
