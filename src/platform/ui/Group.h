#pragma once
// Settings shared by a whole branch of the interface: transparency and whether it takes input.
//
// Every enabled Group on an element's object and its ancestors applies: alphas multiply, and one
// group that is not interactable (or does not block raycasts) is enough for the whole branch.
// A disabled Group has no effect. alpha()/SetAlpha() are what a fade tween drives.
//
// interactable: buttons in the branch cannot be pressed; its graphics still stop the pointer.
// blocksRaycasts: false lets the pointer pass through the branch to whatever lies beneath.

#include "platform/scene/Component.h"

namespace engine {
class Fields;
}

namespace engine::ui {

class Group : public Component {
public:
    // Kept within [0, 1].
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // This group's alpha times every group above it.
    float EffectiveAlpha() const { return AlphaAt(object()); }

    // What the groups on `object` and above it allow.
    static float AlphaAt(const SceneObject& object);
    static bool InteractableAt(const SceneObject& object);
    static bool BlocksRaycastsAt(const SceneObject& object);

    void Reflect(Fields& f);

private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace engine::ui
