#pragma once
// Base of everything that lives in a scene (objects and components): a liveness block that weak
// handles (`Ref<T>`) share, so a handle knows when its target has been destroyed. A plain model that
// others follow (a stack's storage) may derive from it too; it then dies with its own destructor.

#include "platform/base/LifeBlock.h"

namespace engine {

class Object {
public:
    Object() : _life(new LifeBlock) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        _life->alive = false;
        Release(_life);
    }

    LifeBlock* Life() const { return _life; }
    bool IsAlive() const { return _life->alive; }

    static void Retain(LifeBlock* b) { LifeBlock::Retain(b); }
    static void Release(LifeBlock* b) { LifeBlock::Release(b); }

protected:
    // Called when destruction takes effect, before the object's memory goes: every Ref goes empty.
    void MarkDead() { _life->alive = false; }

private:
    LifeBlock* _life;
};

} // namespace engine
