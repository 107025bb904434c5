/*
 * Piles items by their centres, each half its own height above the top of the one below.
 * CalculateAddEndPosition stores the child count and the planned top, so the next call can build
 * on an item that is still in flight. When the count has not grown since that call, the stored top
 * is ignored and the highest child is measured instead.
 */
#include "stacks/StackHolder.h"

#include <algorithm>

#include "platform/data/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "stacks/StackPose.h"

glm::vec3 StackHolder::CalculateEndRotation(engine::Transform&, engine::Transform& item) {
    return StackPose::LyingRotationOf(item);
}

glm::vec3 StackHolder::CalculateAddEndPosition(engine::Transform& container, engine::Transform& item) {
    // Half the item's height in the container's units.
    const float containerScaleY = container.lossyScale().y;
    const float height = StackPose::PileHeightOf(item, item.lossyScale());
    // A container scaled to zero in y keeps the undivided height, which avoids a division by zero.
    const float h = 0.5f * (containerScaleY != 0.f ? height / containerScaleY : height);
    const int childCount = container.childCount();
    float centre;
    if (childCount > _lastChildCount) {
        centre = _lastTopPosition.y + h + _offsetY;
    } else if (childCount > 0) {
        engine::Transform* top = container.GetChild(0);
        for (int i = 1; i < childCount; ++i) {
            engine::Transform* c = container.GetChild(i);
            if (c->position().y > top->position().y) top = c; // the earliest wins a tie
        }
        centre = top->localPosition().y + StackPose::PileHeightOf(*top, top->localScale()) * 0.5f + h + _offsetY;
    } else {
        centre = h + _offsetY;
    }
    _lastChildCount = childCount;
    // The planned top, not a measured one: with heights of 0.4 and no offset, the first centre is
    // 0.2 and the top 0.4, so the next centre is 0.6.
    _lastTopPosition.y = centre + h;
    return {0.f, centre, 0.f};
}

void StackHolder::Sort(const std::vector<engine::Transform*>& unsortedTransforms) {
    _sortBuffer.assign(unsortedTransforms.begin(), unsortedTransforms.end());
    // Stable, so items at equal heights keep the order of the incoming list.
    std::stable_sort(_sortBuffer.begin(), _sortBuffer.end(), [](engine::Transform* a, engine::Transform* b) {
        return a->localPosition().y < b->localPosition().y;
    });
    float y = 0.f;
    for (engine::Transform* t : _sortBuffer) {
        const float half = StackPose::PileHeightOf(*t, t->localScale()) * 0.5f;
        // Half the height goes on before the move and half after it, because y must be the centre:
        // heights 0.4 and 0.2 without an offset give 0.2 and 0.5.
        y += half;
        engine::Tweens::CompleteAll(*t);
        engine::Tweens::LocalMove(*t, {0.f, y, 0.f}, _sortMoveDuration);
        y += half + _offsetY;
    }
}

void StackHolder::Reflect(engine::Fields& f) {
    StackView::Reflect(f);
    f("_offsetY", _offsetY);
    f("_sortMoveDuration", _sortMoveDuration);
}
