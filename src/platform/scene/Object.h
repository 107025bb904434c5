#pragma once
// Base of everything that lives in a scene (objects and components): a liveness block that weak
// handles (`Ref<T>`) share, so a handle knows when its target has been destroyed.

#include <cstdint>

namespace engine {

struct LifeBlock {
    uint32_t refs = 1; // the object itself + every Ref
    bool alive = true;
};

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

    static void Retain(LifeBlock* b) {
        if (b) ++b->refs;
    }
    static void Release(LifeBlock* b) {
        if (b && --b->refs == 0) delete b;
    }

protected:
    // Called when destruction takes effect, before the object's memory goes: every Ref goes empty.
    void MarkDead() { _life->alive = false; }

private:
    LifeBlock* _life;
};

} // namespace engine
