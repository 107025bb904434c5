/*
 * Moves items in and out of the container and keeps _transforms, the list in order of addition
 * that the layouts work from. Add asks the layout for a target, reparents the item and starts its
 * tweens; their completion raises MoveEnded. Remove and Forget take the item off the list before
 * the layout sorts what remains.
 */
#include "stacks/StackView.h"

#include <algorithm>

#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "stacks/Stackable.h"

engine::Transform& StackView::Container() const {
    return _stackContainer ? _stackContainer->transform() : transform();
}

void StackView::Add(Stackable* item) {
    engine::Transform& t = item->transform();
    engine::Transform& container = Container();
    const glm::vec3 startScale = t.localScale();
    // Scaled before the layout is asked, so an end position that depends on the item's size uses
    // its stacked size.
    t.SetLocalScale(startScale * _scaleMultiply);

    const glm::vec3 endPosition = CalculateAddEndPosition(container, t);
    const glm::vec3 endRotation = CalculateEndRotation(container, t);

    // Older tweens finish while the old parent still applies; their local targets would mean a
    // different place under the container, and they would compete with the new flight.
    engine::Tweens::CompleteAll(t);
    // Keeping the world pose lets the flight start from where the item is seen now, without a
    // jump.
    t.SetParent(&container, /*keepWorld=*/true);

    // The flight may outlive the view (destroyed on its own, or its container elsewhere) and the
    // item: the callback holds neither.
    engine::Ref<Stackable> arriving(item);
    engine::Ref<StackView> self(this);
    engine::Tweens::LocalMove(t, endPosition, _animationDuration).OnComplete([self, arriving] {
        if (StackView* view = self.Get(); view && arriving) view->MoveEnded.Raise(arriving.Get());
    });
    engine::Tweens::LocalRotate(t, endRotation, _animationDuration);
    if (_scalePunch.Enabled())
        engine::Tweens::PunchScale(t, startScale * _scalePunch.Value(), _animationDuration, 10, 1.f);
    if (_jumpPower.Enabled()) engine::Tweens::LocalJump(t, endPosition, _jumpPower.Value(), 1, _animationDuration);

    // Listed only after its target was calculated, so during that calculation _transforms holds
    // just the earlier items.
    _transforms.push_back(&t);
    Added.Raise(item);
}

void StackView::Remove(Stackable* item) {
    engine::Transform& t = item->transform();
    // An item still flying in reports its arrival now, before it leaves.
    engine::Tweens::CompleteAll(t);
    t.SetParent(nullptr, /*keepWorld=*/true);
    auto it = std::find(_transforms.begin(), _transforms.end(), &t);
    if (it == _transforms.end()) throw engine::InvalidOperationException("stackable not in view");
    _transforms.erase(it);
    OnRemove(t);
    Sort(_transforms);
    Removed.Raise();
}

void StackView::Forget(Stackable& item, bool announce) {
    engine::Transform* t = &item.transform();
    auto it = std::find(_transforms.begin(), _transforms.end(), t);
    if (it == _transforms.end()) return;
    _transforms.erase(it);
    OnRemove(*t); // the strategies only compare the address
    if (!announce) return;
    engine::Tweens::KillAll(*t); // a dying item does not arrive
    if (!item.object().IsDestroying()) t->SetParent(nullptr, /*keepWorld=*/true);
    Sort(_transforms);
    Removed.Raise();
}

float StackView::FindTopPositionY() const {
    float top = 0.f;
    // World y plus the local y scale: an item at 1.5 with scale 0.5 gives 2. An empty stack gives
    // 0, and so does one lying wholly below zero.
    for (const engine::Transform* t : _transforms) top = std::max(top, t->position().y + t->localScale().y);
    return top;
}

void StackView::Reflect(engine::Fields& f) {
    f("_stackContainer", _stackContainer);
    f("_animationDuration", _animationDuration);
    f("_scalePunch", _scalePunch);
    f("_jumpPower", _jumpPower);
    f("_scaleMultiply", _scaleMultiply);
}
