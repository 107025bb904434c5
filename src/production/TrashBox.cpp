/*
 * Takes one item of a listed kind, frees it from its parent and sends it on a timed move that ends
 * in its destruction.
 */
#include "production/TrashBox.h"

#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "stacks/Stackable.h"
#include "stacks/StackableTypes.h"

void TrashBox::Reflect(engine::Fields& f) {
    f("_trashEndPoint", _trashEndPoint);
    f("_trashTypes", _trashTypes);
    f("_moveTrashDuration", _moveTrashDuration);
}

void TrashBox::Add(Stackable* stackable) {
    // Checked before the item is touched, so a refused one keeps its parent and any running
    // flight.
    if (!stackable || !_trashTypes || !_trashTypes->Contains(stackable->Type()))
        throw engine::InvalidOperationException("Can't add");
    engine::Transform& t = stackable->transform();
    // A flight still running into the stack it came from would fight the one into the box.
    engine::Tweens::CompleteAll(t);
    t.SetParent(nullptr, /*keepWorld=*/true);
    // The callback can run long after Add has returned, so it holds its own Ref instead of relying
    // on the raw pointer.
    engine::Ref<engine::SceneObject> item(&stackable->object());
    engine::Tweens::Move(t, _trashEndPoint->transform().position(), _moveTrashDuration).OnComplete([item] {
        engine::Destroy(item.Get());
    });
}
