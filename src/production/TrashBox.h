#pragma once
// Where unwanted items go: each one flies to the end point and is destroyed when it lands. Only the
// kinds listed in the trash types are taken.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Stackable;
class StackableTypes;
namespace engine {
class Fields;
}

class TrashBox : public engine::Component {
public:
    // InvalidOperationException("Can't add") for a kind it does not take. The item must already be
    // out of every stack: it is detached from its parent and belongs to the box from now on.
    void Add(Stackable* stackable);
    const StackableTypes* TrashTypes() const { return _trashTypes; }

    void Reflect(engine::Fields& f);
    void Configure(engine::SceneObject* endPoint, StackableTypes* trashTypes, float moveDuration) {
        _trashEndPoint = endPoint;
        _trashTypes = trashTypes;
        _moveTrashDuration = moveDuration;
    }

private:
    engine::Ref<engine::SceneObject> _trashEndPoint;
    StackableTypes* _trashTypes = nullptr;
    float _moveTrashDuration = 0.5f; // seconds
};
