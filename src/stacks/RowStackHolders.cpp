/*
 * Computes local places for a ring, for rows along an axis and for a pile that grows from the
 * bottom, and moves items there with tweens. For a new item the ring and the rows use the
 * container's child count as the slot number, while Sort numbers the items from 0 in the order of
 * the list it is given. Sort completes an item's running tweens before it starts the next move, so
 * two moves never compete for one item.
 */
#include "stacks/RowStackHolders.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "stacks/Stackable.h"

// Angle 0 lies on the +x axis and 90 degrees on +z; the ring stays flat at y = 0.
glm::vec3 CircleStackHolder::PointFor(float angleDegrees, float radius) {
    const float a = glm::radians(angleDegrees);
    return {std::cos(a) * radius, 0.f, std::sin(a) * radius};
}

glm::vec3 CircleStackHolder::CalculateAddEndPosition(engine::Transform& container, engine::Transform&) {
    // With the default step of 15 degrees, 6 children give 90 degrees, and 24 children give 360,
    // which is the first place again.
    return PointFor(_deltaAngle * static_cast<float>(container.childCount()), _radius);
}

glm::vec3 CircleStackHolder::CalculateEndRotation(engine::Transform& container, engine::Transform&) {
    const float a = _deltaAngle * static_cast<float>(container.childCount());
    // The Euler angles of a turn by -a about the vertical, read in [0, 360).
    return engine::Transform::ToEuler(engine::Transform::FromEuler({0.f, -a, 0.f}));
}

void CircleStackHolder::Sort(const std::vector<engine::Transform*>& unsortedTransforms) {
    for (size_t i = 0; i < unsortedTransforms.size(); ++i) {
        engine::Transform& t = *unsortedTransforms[i];
        engine::Tweens::CompleteAll(t);
        engine::Tweens::LocalMove(t, PointFor(_deltaAngle * static_cast<float>(i), _radius), _sortDuration);
    }
}

glm::vec3 HorizontalStackHolder::SlotFor(int n, const engine::Transform& item) const {
    const glm::vec3 scale = item.lossyScale();
    // With _maxInRow = 4, n = 5 lands in column 1 of row 1. Zero or a negative value means one
    // endless row, and the test also keeps the division away from zero.
    const int column = _maxInRow > 0 ? n % _maxInRow : n;
    const int row = _maxInRow > 0 ? n / _maxInRow : 0;
    const float space = std::max(0.f, _space);
    // A column step is the gap plus half the item's width: scale 1 and a gap of 0.05 put column 1
    // at 0.55 along the axis, and row 1 at height 0.5.
    return _axis * (static_cast<float>(column) * (space + scale.x * 0.5f)) +
           glm::vec3(0.f, 1.f, 0.f) * (static_cast<float>(row) * scale.y * 0.5f);
}

glm::vec3 HorizontalStackHolder::CalculateAddEndPosition(engine::Transform& container, engine::Transform& item) {
    return SlotFor(container.childCount(), item);
}

void HorizontalStackHolder::Sort(const std::vector<engine::Transform*>& unsortedTransforms) {
    for (size_t i = 0; i < unsortedTransforms.size(); ++i) {
        engine::Transform& t = *unsortedTransforms[i];
        engine::Tweens::CompleteAll(t);
        engine::Tweens::LocalMove(t, SlotFor(static_cast<int>(i), t), kSortDuration);
    }
}

void ReverceStackHolder::OnEnable() { Added.Subscribe(this, &ReverceStackHolder::OnItemAdded); }

void ReverceStackHolder::OnDisable() { Added.Unsubscribe(this, &ReverceStackHolder::OnItemAdded); }

void ReverceStackHolder::OnItemAdded(Stackable* item) {
    engine::Transform& t = item->transform();
    // Sort piles in child order, so the newcomer must be the first child before the list is
    // collected, or it would not end up at the bottom.
    t.SetAsFirstSibling();
    engine::Transform* parent = t.parent();
    if (!parent) return;
    _children.clear();
    for (int i = 0; i < parent->childCount(); ++i) _children.push_back(parent->GetChild(i));
    Sort(_children);
}

void ReverceStackHolder::Sort(const std::vector<engine::Transform*>& unsortedTransforms) {
    float y = 0.f;
    const float space = std::max(0.f, _space);
    const float duration = std::max(0.f, _sortAnimationDuration);
    for (engine::Transform* t : unsortedTransforms) {
        // Completing ends a newcomer's own flight, so it is reported as arrived right here.
        engine::Tweens::CompleteAll(*t);
        engine::Tweens::LocalMove(*t, {0.f, y, 0.f}, duration);
        // Each item is raised by the full heights and gaps of those before it: two items of height
        // 0.4 with a gap of 0.1 rest at 0 and 0.5.
        y += t->localScale().y + space;
    }
}

void CircleStackHolder::Reflect(engine::Fields& f) {
    StackView::Reflect(f);
    f("_radius", _radius);
    f("_deltaAngle", _deltaAngle);
    f("_sortDuration", _sortDuration);
}

void HorizontalStackHolder::Reflect(engine::Fields& f) {
    StackView::Reflect(f);
    f("_space", _space);
    f("_maxInRow", _maxInRow);
    f("_axis", _axis);
    _space = std::max(0.f, _space);
}

void ReverceStackHolder::Reflect(engine::Fields& f) {
    StackView::Reflect(f);
    f("_space", _space);
    f("_sortAnimationDuration", _sortAnimationDuration);
    _space = std::max(0.f, _space);
    _sortAnimationDuration = std::max(0.f, _sortAnimationDuration);
}
