#pragma once
// Vertical pile straight above the container's origin. Items added in quick succession pile on each
// other's final places even while the earlier ones are still in the air. An item with a StackPose
// lies turned by it, and takes the height of its turned box.

#include "stacks/StackView.h"

class StackHolder : public StackView {
public:
    void Reflect(engine::Fields& f);

protected:
    glm::vec3 CalculateEndRotation(engine::Transform& container, engine::Transform& item) override;
    glm::vec3 CalculateAddEndPosition(engine::Transform& container, engine::Transform& item) override;
    // Re-piles the rest from the bottom, lowest first, over _sortMoveDuration.
    void Sort(const std::vector<engine::Transform*>& unsortedTransforms) override;

    float _offsetY = 0.f;
    float _sortMoveDuration = 2.f;
    glm::vec3 _lastTopPosition{0.f};
    int _lastChildCount = 0;

private:
    std::vector<engine::Transform*> _sortBuffer; // reused, so a removal allocates nothing once warm
};
