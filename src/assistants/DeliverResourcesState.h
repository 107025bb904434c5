#pragma once
// The resource carrier. Pass after pass, for each conveyor's resource type in container order
// (duplicates kept), it fills its stack at the first producer of that type and empties it at the
// first conveyor taking that type; whatever the conveyor did not take is destroyed, so the next
// trip starts with an empty stack. Conveyors with a full input or no place point, and types no
// producer makes, are skipped.

#include <vector>

#include "assistants/AssistantJobState.h"
#include "stacks/StackableType.h"

class DeliverResourcesState : public AssistantJobState {
protected:
    engine::Routine Process() override;

private:
    // Refilled at each pass; its room is kept, so passes allocate nothing.
    std::vector<StackableType> _types;
};
