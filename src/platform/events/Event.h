#pragma once
// Multicast event raised synchronously, in subscription order.
//
// Rules the game relies on:
//  - a handler removed while the event is being raised is not called any more in that raise;
//  - a handler added while the event is being raised waits for the next raise;
//  - Subscribe(obj, &T::Method) / Unsubscribe(obj, &T::Method) match by object and method, so a
//    component can pair them in its enable/disable hooks without keeping a token;
//  - a subscriber that is an engine object (anything with a liveness block: components, scene
//    objects) is skipped and dropped once it has been destroyed, unsubscribed or not;
//  - a handler that throws is reported like a failing hook (strict mode fails the frame) and the
//    remaining handlers still run: one broken listener must not silence the others.
// Raising allocates nothing. Subscribing an object's method allocates nothing either once the
// event's list has grown to its size (a character's states subscribe and unsubscribe on every
// switch); a plain callable is kept in a handler of its own, which subscribing allocates. The
// lists themselves come from blocks that events let go of (see EventBlocks), so the events of
// objects made during play - an order per visit to a desk - do not ask the heap either.

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/base/Errors.h"
#include "platform/base/LifeBlock.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define BRIND_EVENT_BLOCK_FREED(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define BRIND_EVENT_BLOCK_TAKEN(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define BRIND_EVENT_BLOCK_FREED(p, n) ((void)(p), (void)(n))
#define BRIND_EVENT_BLOCK_TAKEN(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

// Identifies one subscription made with a plain callable.
struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {

// Memory for events' subscription lists, in blocks of 64 bytes times a power of two. A block an
// event lets go of waits on its size's free list for the next event, and goes back to the heap
// only when its thread ends: what is kept is what the busiest moment needed. Per thread, like events themselves.
class EventBlocks {
public:
    static void* Take(std::size_t bytes) {
        const int c = ClassOf(bytes);
        if (c < 0) return ::operator new(bytes);
        Lists& lists = Pool();
        if (Free* f = lists.open ? lists.free[c] : nullptr) {
            // Poisoned while free, so the address sanitizer still sees a use after release.
            BRIND_EVENT_BLOCK_TAKEN(f, kSmallest << c);
            lists.free[c] = f->next;
            return f;
        }
        return ::operator new(kSmallest << c);
    }
    static void Give(void* block, std::size_t bytes) noexcept {
        const int c = ClassOf(bytes);
        Lists& lists = Pool();
        if (c < 0 || !lists.open) {
            ::operator delete(block);
            return;
        }
        lists.free[c] = ::new (block) Free{lists.free[c]};
        BRIND_EVENT_BLOCK_FREED(block, kSmallest << c);
    }

private:
    struct Free {
        Free* next;
    };
    static constexpr std::size_t kSmallest = 64;
    static constexpr int kClasses = 12; // up to 128 KiB; bigger lists go to the heap as they are
    static int ClassOf(std::size_t bytes) {
        int c = 0;
        for (std::size_t size = kSmallest; size < bytes; size <<= 1)
            if (++c == kClasses) return -1;
        return c;
    }
    // Hands the kept blocks back to the heap when its thread ends, so none reads as a leak; a
    // list freed after that (an event torn down at exit) goes straight to the heap.
    struct Lists {
        Free* free[kClasses] = {};
        bool open = true;
        ~Lists() {
            open = false;
            for (int c = 0; c < kClasses; ++c) {
                while (Free* f = free[c]) {
                    BRIND_EVENT_BLOCK_TAKEN(f, kSmallest << c);
                    free[c] = f->next;
                    ::operator delete(f);
                }
            }
        }
    };
    static Lists& Pool() {
        thread_local Lists lists;
        return lists;
    }
};

template <class T> struct EventAllocator {
    using value_type = T;
    EventAllocator() = default;
    template <class U> EventAllocator(const EventAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(EventBlocks::Take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { EventBlocks::Give(p, n * sizeof(T)); }
    friend bool operator==(const EventAllocator&, const EventAllocator&) { return true; }
};

} // namespace detail

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler) {
        Entry e;
        e.id = ++_nextId;
        e.handler = std::make_unique<Handler>(std::move(handler));
        _entries.push_back(std::move(e));
        return EventToken{_entries.back().id};
    }

    template <class T> void Subscribe(T* obj, void (T::*method)(Args...)) { AddMethod(obj, method); }
    template <class T> void Subscribe(T* obj, void (T::*method)(Args...) const) { AddMethod(obj, method); }

    void Unsubscribe(EventToken token) {
        for (auto& e : _entries)
            if (e.alive && e.id == token.id) {
                Kill(e);
                return;
            }
    }

    // Removes the most recent matching subscription, as paired subscribe/unsubscribe calls expect.
    template <class T> void Unsubscribe(T* obj, void (T::*method)(Args...)) { RemoveMethod(obj, method); }
    template <class T> void Unsubscribe(T* obj, void (T::*method)(Args...) const) { RemoveMethod(obj, method); }

    // Drops every subscription that belongs to `obj` (used when an object goes away).
    void UnsubscribeAll(const void* obj) {
        KillWhere([obj](const Entry& e) { return e.object == obj; });
    }

    void Clear() {
        KillWhere([](const Entry&) { return true; });
    }

    void Raise(Args... args) {
        // Restores the raising count however the loop is left, so removals compact again.
        struct Raising {
            Event& e;
            explicit Raising(Event& ev) : e(ev) { ++e._raising; }
            ~Raising() {
                if (--e._raising == 0 && e._dead > 0) e.Compact();
            }
        } raising(*this);
        const size_t n = _entries.size();
        for (size_t i = 0; i < n; ++i) {
            // Index and a stable pointer: a handler may subscribe and grow the vector while it runs.
            Entry& e = _entries[i];
            if (!e.alive) continue;
            if (e.life.Gone()) {
                Kill(e);
                continue;
            }
            // Copied out before the call: the entry may move if the handler subscribes.
            const Invoker invoke = e.invoke;
            const void* object = e.object;
            const MethodKey method = e.method;
            Handler* h = e.handler.get();
            const std::type_info* type = e.type;
            try {
                if (invoke)
                    invoke(object, method, args...);
                else
                    (*h)(args...);
            } catch (...) {
                std::string where = type ? errors::TypeName(*type) + " (event handler)" : std::string("event handler");
                errors::Report(where, std::current_exception());
            }
        }
    }

    size_t Count() const {
        size_t n = 0;
        for (const auto& e : _entries)
            if (e.alive && !e.life.Gone()) ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    using MethodKey = std::array<unsigned char, sizeof(void (Event::*)())>;
    // Calls an object's method from the entry's own fields: no handler object to allocate.
    using Invoker = void (*)(const void* object, const MethodKey& method, Args... args);

    // The subscriber's liveness block, retained for as long as the subscription exists.
    class Life {
    public:
        Life() = default;
        explicit Life(LifeBlock* b) : _b(b) { LifeBlock::Retain(_b); }
        Life(Life&& o) noexcept : _b(std::exchange(o._b, nullptr)) {}
        Life& operator=(Life&& o) noexcept {
            if (this != &o) {
                LifeBlock::Release(_b);
                _b = std::exchange(o._b, nullptr);
            }
            return *this;
        }
        ~Life() { LifeBlock::Release(_b); }
        bool Gone() const { return _b && !_b->alive; }

    private:
        LifeBlock* _b = nullptr;
    };

    struct Entry {
        uint64_t id = 0;
        const void* object = nullptr;
        MethodKey method{};
        bool alive = true;
        Life life;
        const std::type_info* type = nullptr; // the subscriber's, for error reports
        Invoker invoke = nullptr;             // an object's method
        std::unique_ptr<Handler> handler;     // or a plain callable (kept in place while it runs)
    };

    template <class T> static LifeBlock* LifeOf(T* obj) {
        if constexpr (requires { { obj->Life() } -> std::convertible_to<LifeBlock*>; })
            return obj->Life();
        else
            return nullptr;
    }

    template <class T, class M> static void CallMethod(const void* object, const MethodKey& key, Args... args) {
        M method;
        std::memcpy(&method, key.data(), sizeof(M));
        (static_cast<T*>(const_cast<void*>(object))->*method)(std::forward<Args>(args)...);
    }

    template <class M> static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey), "member pointer larger than expected");
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    template <class T, class M> void AddMethod(T* obj, M method) {
        if (!obj) throw InvalidOperationException("Event::Subscribe(nullptr, &" + errors::TypeName(typeid(T)) +
                                                  "::...): subscribe a live object, or use a plain callable");
        LifeBlock* life = LifeOf(obj);
        if (life && !life->alive)
            throw InvalidOperationException("Event::Subscribe of a destroyed " + errors::TypeName(typeid(T)) +
                                            ": it would never be called. Subscribe in OnEnable and check the "
                                            "Ref you got it from first");
        Entry e;
        e.id = ++_nextId;
        e.object = obj;
        e.life = Life(life);
        if constexpr (std::is_polymorphic_v<T>)
            e.type = &typeid(*obj);
        else
            e.type = &typeid(T);
        e.method = KeyOf(method);
        e.invoke = &CallMethod<T, M>;
        _entries.push_back(std::move(e));
    }

    template <class T, class M> void RemoveMethod(T* obj, M method) {
        const MethodKey key = KeyOf(method);
        for (size_t i = _entries.size(); i-- > 0;) {
            Entry& e = _entries[i];
            if (e.alive && !e.life.Gone() && e.object == obj && e.method == key) {
                Kill(e);
                return;
            }
        }
    }

    void Kill(Entry& e) {
        if (!e.alive) return;
        e.alive = false;
        ++_dead;
        if (_raising == 0) Compact();
    }

    // Marks first and compacts once: compacting inside the loop would move the entries under it.
    template <class Pred> void KillWhere(Pred pred) {
        ++_raising;
        for (auto& e : _entries)
            if (e.alive && pred(e)) Kill(e);
        if (--_raising == 0 && _dead > 0) Compact();
    }

    void Compact() {
        std::erase_if(_entries, [](const Entry& e) { return !e.alive; });
        _dead = 0;
    }

    std::vector<Entry, detail::EventAllocator<Entry>> _entries;
    uint64_t _nextId = 0;
    int _raising = 0;
    size_t _dead = 0;
};

} // namespace engine
