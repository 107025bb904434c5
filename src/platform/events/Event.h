#pragma once
// Multicast event raised synchronously, in subscription order.
//
// Rules the game relies on:
//  - a handler removed while the event is being raised is not called any more in that raise;
//  - a handler added while the event is being raised waits for the next raise;
//  - Subscribe(obj, &T::Method) / Unsubscribe(obj, &T::Method) match by object and method, so a
//    component can pair them in its enable/disable hooks without keeping a token.
// Raising allocates nothing; subscribing may.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription made with a plain callable.
struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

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
        for (auto& e : _entries)
            if (e.alive && e.object == obj) Kill(e);
    }

    void Clear() {
        for (auto& e : _entries) Kill(e);
    }

    void Raise(Args... args) {
        ++_raising;
        const size_t n = _entries.size();
        for (size_t i = 0; i < n; ++i) {
            // Index and a stable pointer: a handler may subscribe and grow the vector while it runs.
            if (!_entries[i].alive) continue;
            Handler* h = _entries[i].handler.get();
            (*h)(args...);
        }
        if (--_raising == 0 && _dead > 0) Compact();
    }

    size_t Count() const { return _entries.size() - _dead; }
    bool Empty() const { return Count() == 0; }

private:
    using MethodKey = std::array<unsigned char, sizeof(void (Event::*)())>;

    struct Entry {
        uint64_t id = 0;
        const void* object = nullptr;
        MethodKey method{};
        bool alive = true;
        std::unique_ptr<Handler> handler;
    };

    template <class M> static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey), "member pointer larger than expected");
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    template <class T, class M> void AddMethod(T* obj, M method) {
        Entry e;
        e.id = ++_nextId;
        e.object = obj;
        e.method = KeyOf(method);
        e.handler = std::make_unique<Handler>([obj, method](Args... args) { (obj->*method)(args...); });
        _entries.push_back(std::move(e));
    }

    template <class T, class M> void RemoveMethod(T* obj, M method) {
        const MethodKey key = KeyOf(method);
        for (size_t i = _entries.size(); i-- > 0;) {
            Entry& e = _entries[i];
            if (e.alive && e.object == obj && e.method == key) {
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

    void Compact() {
        std::erase_if(_entries, [](const Entry& e) { return !e.alive; });
        _dead = 0;
    }

    std::vector<Entry> _entries;
    uint64_t _nextId = 0;
    int _raising = 0;
    size_t _dead = 0;
};

} // namespace engine
