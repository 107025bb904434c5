#pragma once
// Marks a character that doors open for (customers, assistants, the player).

#include "platform/scene/Component.h"

namespace engine {
class Fields;
}

class DoorOpener : public engine::Component {
public:
    void Reflect(engine::Fields&) {}
};
