#pragma once
// Routines: C++20 coroutines that the frame loop resumes once per frame, after the frame updates.
//
//   engine::Routine Grave::OpenRoutine(float delay) {
//       co_await engine::Seconds(delay);      // game time
//       BecameEmpty(*this);
//   }
//   _opening = StartRoutine(OpenRoutine(1.f));  // Component::StopRoutine(_opening) ends it
//
// A routine runs at once up to its first wait. Waits resume at frame granularity, never in the frame
// they began. Awaiting another Routine runs it in place and resumes when it ends. An exception that
// escapes a routine ends that routine alone and is reported with its owner's name.
// A routine's frame comes from a pool of recycled frames (a fresh allocation only when the pool has
// none of its size yet), so starting routines in steady play allocates nothing; waiting and
// resuming never do.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class RoutineScheduler;

// Whoever owns routines: a component. The scheduler uses it for error reports and to let the owner
// forget routines that ended.
class RoutineOwner {
public:
    virtual ~RoutineOwner() = default;
    virtual void DescribeRoutineOwner(std::string& out) const = 0;

private:
    friend class RoutineScheduler;
    int _liveRoutines = 0; // lets deactivation skip the scan for the many owners with none
};

enum class WaitKind : uint8_t { None, NextFrame, GameTime, RealTime, Predicate };

// Bookkeeping of one top-level routine; lives in the root coroutine's promise.
struct RoutineRoot {
    RoutineScheduler* scheduler = nullptr;
    RoutineOwner* owner = nullptr;
    std::coroutine_handle<> current; // innermost running/suspended coroutine of the chain
    uint64_t id = 0;
    uint64_t frame = 0;   // frame in which the current wait began
    double until = 0;     // for timed waits
    bool (*test)(void*) = nullptr;
    void* testContext = nullptr;
    WaitKind wait = WaitKind::None;
    bool running = false;
    bool finished = false;
    bool cancelled = false;
    std::exception_ptr error;
};

namespace detail {
// Frames are recycled by size class; the pool keeps what it was given back, bounded by the peak.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;
} // namespace detail

class Routine {
public:
    struct promise_type {
        static void* operator new(std::size_t size) { return detail::AllocateRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            detail::FreeRoutineFrame(frame, size);
        }

        RoutineRoot rootState;              // used only when this coroutine is the root
        RoutineRoot* root = nullptr;        // the chain's root (own rootState for the root itself)
        std::coroutine_handle<> continuation; // the routine that awaits this one, if any
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.continuation) {
                    p.root->current = p.continuation;
                    return p.continuation;
                }
                p.root->finished = true;
                if (p.error) p.root->error = p.error;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine: run it in place; resume the awaiting routine when it ends.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        promise_type& child = _handle.promise();
        child.root = parent.promise().root;
        child.continuation = parent;
        child.root->current = _handle;
        return _handle;
    }
    void await_resume() {
        if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// A started routine, as its owner sees it. Stale handles are harmless.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
RoutineRoot& RootOf(std::coroutine_handle<Routine::promise_type> h);
void BeginWait(RoutineRoot& root, WaitKind kind, double seconds);
} // namespace detail

// Resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        detail::BeginWait(detail::RootOf(h), WaitKind::NextFrame, 0);
    }
    void await_resume() const noexcept {}
};

// Resume on the first frame at which `seconds` of game time (scaled) have passed.
struct Seconds {
    explicit Seconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        detail::BeginWait(detail::RootOf(h), WaitKind::GameTime, seconds);
    }
    void await_resume() const noexcept {}
};

// Resume on the first frame at which `seconds` of wall-clock time have passed (ignores time scale).
struct RealSeconds {
    explicit RealSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        detail::BeginWait(detail::RootOf(h), WaitKind::RealTime, seconds);
    }
    void await_resume() const noexcept {}
};

// Resume once `pred()` holds: tested at once, then once per frame. The predicate lives in the
// awaiter, inside the suspended coroutine's frame, so waiting allocates nothing.
template <class Pred> struct UntilAwaiter {
    Pred pred;
    bool await_ready() { return static_cast<bool>(pred()); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        RoutineRoot& root = detail::RootOf(h);
        root.test = [](void* self) { return static_cast<bool>(static_cast<UntilAwaiter*>(self)->pred()); };
        root.testContext = this;
        detail::BeginWait(root, WaitKind::Predicate, 0);
    }
    void await_resume() const noexcept {}
};
template <class Pred> UntilAwaiter<std::decay_t<Pred>> Until(Pred&& pred) {
    return UntilAwaiter<std::decay_t<Pred>>{std::forward<Pred>(pred)};
}
template <class Pred> auto While(Pred&& pred) {
    return Until([p = std::forward<Pred>(pred)]() mutable { return !p(); });
}

} // namespace engine
