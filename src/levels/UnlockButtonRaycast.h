#pragma once
// Makes world buttons answer a touch or a mouse press: in every frame in which the primary pointer
// went down, the interface is cast at the press position, and a world button found on the element
// hit (or above it) is clicked as Click() would - never while it is faded out.
//
// The interface's cast answers with the topmost element only, so that is the one looked at; a
// world button's label or face is found through its parents. The click comes on the press; the
// world button's own engine button, which clicks on the release, stays silent for that tap (see
// UnlockWorldSpaceButton), so one tap raises Clicked once.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {
class Fields;
namespace ui {
class Pointer;
}
} // namespace engine

class UnlockButtonRaycast : public engine::Component {
public:
    // What one cast was made with.
    struct PointerEventData {
        glm::vec2 position{0.f}; // screen pixels, bottom-left origin
    };

    // The interface's pointer cast; the current one when none is given.
    void Configure(engine::ui::Pointer* eventSystem) { _eventSystem = eventSystem; }
    // The last pointer record built.
    const PointerEventData& pointerEventData() const { return _pointerEventData; }

    void OnStart() override;
    void OnTick(float dt) override;
    void Reflect(engine::Fields&) {}

private:
    engine::ui::Pointer* _eventSystem = nullptr; // not a component: a system of the world
    PointerEventData _pointerEventData;
};
