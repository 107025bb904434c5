/*
 * Aims an arrow at a stored target: SetTarget only stores it and switches the arrow on or off, and
 * OnLateTick does the turning while the arrow is active.
 */
#include "tutorial/TutorialPlayerArrow.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"

void TutorialPlayerArrow::Reflect(engine::Fields& f) { f("_arrow", _arrow); }

void TutorialPlayerArrow::OnWake() {
    if (engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(false);
}

bool TutorialPlayerArrow::Shown() const {
    engine::SceneObject* arrow = _arrow.Get();
    return arrow && arrow->activeSelf();
}

void TutorialPlayerArrow::SetTarget(engine::SceneObject* target) {
    _target = target;
    if (engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(target != nullptr);
}

void TutorialPlayerArrow::OnLateTick(float /*dt*/) {
    engine::SceneObject* arrow = _arrow.Get();
    if (!arrow || !arrow->activeSelf()) return;
    engine::SceneObject* target = _target.Get();
    if (!target) {
        // The target went (a customer who left): nothing to point at any more.
        arrow->SetActive(false);
        return;
    }
    engine::Transform& t = arrow->transform();
    const glm::vec3 to = target->transform().position() - t.position();
    // Closer than 0.001 units horizontally (1e-6 squared) there is no usable heading, so the arrow
    // keeps its last one; a target straight above counts as this close.
    if (to.x * to.x + to.z * to.z < 1e-6f) return;
    t.LookAt(t.position() + glm::vec3(to.x, 0.f, to.z));
}
