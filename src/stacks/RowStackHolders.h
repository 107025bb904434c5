#pragma once
// Layouts that re-place the remaining items after a removal: a ring, rows along an axis, and a
// pile that grows from the bottom.

#include "stacks/StackView.h"

// Next point on a ring, turned with its angle.
class CircleStackHolder : public StackView {
public:
    void Reflect(engine::Fields& f);
    static glm::vec3 PointFor(float angleDegrees, float radius);

protected:
    glm::vec3 CalculateAddEndPosition(engine::Transform& container, engine::Transform& item) override;
    glm::vec3 CalculateEndRotation(engine::Transform& container, engine::Transform& item) override;
    void Sort(const std::vector<engine::Transform*>& unsortedTransforms) override;

    float _radius = 1.f;
    float _deltaAngle = 15.f;
    float _sortDuration = 1.f;
};

// Next slot along `_axis`, `_maxInRow` to a row, rows rising half an item's height.
class HorizontalStackHolder : public StackView {
public:
    void Reflect(engine::Fields& f);
    static constexpr float kSortDuration = 0.2f;

protected:
    glm::vec3 CalculateAddEndPosition(engine::Transform& container, engine::Transform& item) override;
    void Sort(const std::vector<engine::Transform*>& unsortedTransforms) override;

    float _space = 0.05f;
    int _maxInRow = 4;
    glm::vec3 _axis{1.f, 0.f, 0.f};

private:
    glm::vec3 SlotFor(int n, const engine::Transform& item) const;
};

// The newest item goes to the bottom and pushes the others up; after a removal the oldest is at
// the bottom. Spelled as the level data names it.
class ReverceStackHolder : public StackView {
public:
    void Reflect(engine::Fields& f);
    void OnEnable() override;
    void OnDisable() override;

protected:
    glm::vec3 CalculateAddEndPosition(engine::Transform&, engine::Transform&) override { return glm::vec3(0.f); }
    void Sort(const std::vector<engine::Transform*>& unsortedTransforms) override;

    float _space = 0.f;
    float _sortAnimationDuration = 0.2f;

private:
    void OnItemAdded(Stackable* item);
    std::vector<engine::Transform*> _children; // reused
};
