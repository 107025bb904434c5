/*
 * Keeps one instantiated arrow and moves it by reparenting: OnWake makes it hidden, SetTarget
 * shows it under the target or hides it, and Target reads the answer back from the arrow's own
 * parent.
 */
#include "tutorial/TutorialObjectArrow.h"

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"

void TutorialObjectArrow::Reflect(engine::Fields& f) { f("_template", _template); }

void TutorialObjectArrow::OnWake() {
    if (!_template) return;
    engine::SceneObject* arrow = engine::Instantiate(_template);
    arrow->SetActive(false);
    _spawnedArrow = arrow;
}

engine::SceneObject* TutorialObjectArrow::Target() const {
    engine::SceneObject* arrow = _spawnedArrow.Get();
    return arrow && arrow->activeSelf() ? arrow->parent() : nullptr;
}

void TutorialObjectArrow::SetTarget(engine::SceneObject* target) {
    // A target that was destroyed took the arrow with it: the next target gets a fresh copy.
    if (!_spawnedArrow && target) OnWake();
    engine::SceneObject* arrow = _spawnedArrow.Get();
    if (!arrow) return;
    arrow->SetActive(target != nullptr);
    arrow->SetParent(target);
    // Zeroed after the reparenting, because a local position counts from the new parent.
    arrow->transform().SetLocalPosition(glm::vec3(0.f));
}
