#pragma once
// Weak handle to a scene object or component. `operator bool` is false once the target has been
// destroyed (at the end of the frame in which Destroy was called). Dereferencing an empty handle
// throws instead of touching freed memory. Copying allocates nothing.

#include <type_traits>

#include "platform/base/Errors.h"
#include "platform/scene/Object.h"

namespace engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _ptr(other.Raw()), _life(other.LifeOf()) {
        Object::Retain(_life);
    }
    Ref(const Ref& o) : _ptr(o._ptr), _life(o._life) { Object::Retain(_life); }
    Ref(Ref&& o) noexcept : _ptr(o._ptr), _life(o._life) {
        o._ptr = nullptr;
        o._life = nullptr;
    }
    Ref& operator=(const Ref& o) {
        if (this != &o) {
            Object::Retain(o._life);
            Object::Release(_life);
            _ptr = o._ptr;
            _life = o._life;
        }
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            Object::Release(_life);
            _ptr = o._ptr;
            _life = o._life;
            o._ptr = nullptr;
            o._life = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* target) {
        Object::Release(_life);
        _ptr = nullptr;
        _life = nullptr;
        Bind(target);
        return *this;
    }
    ~Ref() { Object::Release(_life); }

    explicit operator bool() const { return _life && _life->alive; }
    // The target, or nullptr when there is none or it has been destroyed.
    T* Get() const { return *this ? _ptr : nullptr; }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }

    // The stored pointer even when dead; for identity comparisons only.
    T* Raw() const { return _ptr; }
    LifeBlock* LifeOf() const { return _life; }

    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    T& Deref() const {
        if (!*this) throw InvalidOperationException("The object of type '" + errors::TypeName(typeid(T)) +
                                                    "' has been destroyed or was never assigned.");
        return *_ptr;
    }
    void Bind(T* target) {
        if (!target) return;
        const Object* obj;
        if constexpr (std::is_base_of_v<Object, T>) {
            obj = target;
        } else {
            obj = dynamic_cast<const Object*>(target);
        }
        if (!obj) return;
        _ptr = target;
        _life = obj->Life();
        Object::Retain(_life);
    }

    T* _ptr = nullptr;
    LifeBlock* _life = nullptr;
};

} // namespace engine
