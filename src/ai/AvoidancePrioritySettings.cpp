/*
 * Deals out avoidance priorities from one counter that wraps around.
 */
#include "ai/AvoidancePrioritySettings.h"

#include "platform/navigation/NavAgent.h"

void AvoidancePrioritySettings::SetPriority(engine::NavAgent& agent) {
    agent.SetAvoidancePriority(_priority);
    // The agent given 99 brings the counter to 100, so the next gets 0.
    if (++_priority == kPriorities) _priority = 0;
}
