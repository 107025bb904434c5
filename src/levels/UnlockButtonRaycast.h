#pragma once
// Makes world buttons answer a touch or a mouse press: in every frame in which the primary pointer
// went down, the interface is cast at the press position, and a world button found on the element
// hit (or above it) is clicked as Click() would - never while it is faded out.
//
// A world button whose own engine button the pointer is pressing, and can use, is left to it: that
// button clicks on the release, and one tap raises Clicked once.

#include "platform/scene/Component.h"

namespace engine {
class Fields;
namespace ui {
class Pointer;
}
} // namespace engine

class UnlockButtonRaycast : public engine::Component {
public:
    // The interface's pointer cast; the current one when none is given.
    void Configure(engine::ui::Pointer* eventSystem) { _eventSystem = eventSystem; }

    void OnStart() override;
    void OnTick(float dt) override;
    void Reflect(engine::Fields&) {}

private:
    engine::ui::Pointer* _eventSystem = nullptr; // not a component: a system of the world
};
