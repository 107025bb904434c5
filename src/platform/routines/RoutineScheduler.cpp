#include "platform/routines/RoutineScheduler.h"

#include <algorithm>
#include <array>
#include <new>
#include <string>

#include "platform/base/Errors.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define BRIND_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define BRIND_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define BRIND_POISON(p, n) ((void)(p), (void)(n))
#define BRIND_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace detail {

namespace {
// One free list per 64-byte size class. A freed frame's first bytes link it to the next; while it
// waits in the pool it stays poisoned, so the address sanitizer still sees a use after the end.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kPooledClasses = 64; // frames up to 4 KiB; larger ones go to the heap as they are

struct FreeFrame {
    FreeFrame* next;
};

// Gives its frames back to the heap when its thread ends, so nothing pooled reads as a leak; a
// frame freed after that (a world torn down at exit) goes straight to the heap.
struct FramePool {
    std::array<FreeFrame*, kPooledClasses> lists{};
    bool open = true;
    ~FramePool() {
        open = false;
        for (std::size_t i = 0; i < kPooledClasses; ++i) {
            while (FreeFrame* frame = lists[i]) {
                BRIND_UNPOISON(frame, (i + 1) * kFrameGrain);
                lists[i] = frame->next;
                ::operator delete(frame);
            }
        }
    }
};

FramePool& Pool() {
    thread_local FramePool pool;
    return pool;
}

std::size_t FrameClass(std::size_t size) { return (size + kFrameGrain - 1) / kFrameGrain; }
} // namespace

void* AllocateRoutineFrame(std::size_t size) {
    const std::size_t cls = FrameClass(size);
    if (cls == 0 || cls > kPooledClasses) return ::operator new(size);
    FramePool& pool = Pool();
    FreeFrame*& head = pool.lists[cls - 1];
    if (FreeFrame* frame = pool.open ? head : nullptr) {
        BRIND_UNPOISON(frame, cls * kFrameGrain);
        head = frame->next;
        return frame;
    }
    return ::operator new(cls * kFrameGrain);
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    const std::size_t cls = FrameClass(size);
    FramePool& pool = Pool();
    if (cls == 0 || cls > kPooledClasses || !pool.open) {
        ::operator delete(frame);
        return;
    }
    FreeFrame*& head = pool.lists[cls - 1];
    auto* node = static_cast<FreeFrame*>(frame);
    node->next = head;
    head = node;
    BRIND_POISON(frame, cls * kFrameGrain);
}
RoutineRoot& RootOf(std::coroutine_handle<Routine::promise_type> h) { return *h.promise().root; }

void BeginWait(RoutineRoot& root, WaitKind kind, double seconds) {
    root.wait = kind;
    root.frame = root.scheduler->Frame();
    if (kind == WaitKind::GameTime) root.until = root.scheduler->GameTime() + seconds;
    if (kind == WaitKind::RealTime) root.until = root.scheduler->RealTime() + seconds;
}
} // namespace detail

RoutineScheduler::~RoutineScheduler() {
    for (Handle h : _roots)
        if (h) h.destroy();
}

RoutineHandle RoutineScheduler::Start(RoutineOwner& owner, Routine routine) {
    Handle h = routine.Release();
    if (!h) return {};
    Routine::promise_type& p = h.promise();
    p.root = &p.rootState;
    RoutineRoot& root = p.rootState;
    root.scheduler = this;
    root.owner = &owner;
    root.current = h;
    root.id = ++_nextId;
    ++owner._liveRoutines;
    _roots.push_back(h);
    const RoutineHandle handle{root.id};
    Resume(h);
    // Dead slots are swept by Run; a burst of short routines between frames should not pile up.
    if (!_inRun && _dead > 64 && _dead * 2 > _roots.size()) Compact();
    return handle;
}

void RoutineScheduler::Resume(Handle h) {
    RoutineRoot& root = h.promise().rootState;
    root.wait = WaitKind::None;
    root.test = nullptr;
    root.running = true;
    ++_running;
    root.current.resume();
    --_running;
    root.running = false;
    if (root.cancelled) {
        Cancel(h);
    } else if (root.finished) {
        if (root.error) {
            std::string where;
            root.owner->DescribeRoutineOwner(where);
            where += " (routine)";
            errors::Report(where, root.error);
        }
        Finish(h);
    }
}

void RoutineScheduler::Finish(Handle h) {
    auto it = std::find(_roots.begin(), _roots.end(), h);
    Detach(h.promise().rootState);
    h.destroy();
    if (it != _roots.end()) {
        *it = nullptr;
        ++_dead;
    }
}

void RoutineScheduler::Cancel(Handle h) {
    RoutineRoot& root = h.promise().rootState;
    if (root.running) {
        // Never destroy a coroutine from inside itself: finish it once it has suspended. The owner
        // lets go now, though: it may be destroyed (even at once) before the routine suspends.
        root.cancelled = true;
        Detach(root);
        return;
    }
    Finish(h);
}

void RoutineScheduler::Detach(RoutineRoot& root) {
    if (!root.owner) return;
    --root.owner->_liveRoutines;
    root.owner = nullptr;
}

void RoutineScheduler::Stop(RoutineOwner& owner, RoutineHandle handle) {
    if (!handle || owner._liveRoutines == 0) return;
    for (Handle h : _roots)
        if (h && h.promise().rootState.id == handle.id && !h.promise().rootState.cancelled) {
            Cancel(h);
            return;
        }
}

void RoutineScheduler::StopAll(RoutineOwner& owner) {
    if (owner._liveRoutines == 0) return;
    for (size_t i = 0; i < _roots.size() && owner._liveRoutines > 0; ++i) {
        Handle h = _roots[i];
        if (h && h.promise().rootState.owner == &owner && !h.promise().rootState.cancelled) Cancel(h);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    for (Handle h : _roots)
        if (h && h.promise().rootState.id == handle.id) return !h.promise().rootState.cancelled;
    return false;
}

void RoutineScheduler::Run() {
    _inRun = true;
    const size_t n = _roots.size();
    for (size_t i = 0; i < n; ++i) {
        Handle h = _roots[i];
        if (!h) continue;
        RoutineRoot& root = h.promise().rootState;
        if (root.cancelled || root.running || root.frame >= _frame) continue;
        bool ready = false;
        switch (root.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::GameTime: ready = _gameTime >= root.until; break;
        case WaitKind::RealTime: ready = _realTime >= root.until; break;
        case WaitKind::Predicate: {
            bool threw = false;
            ready = false;
            try {
                ready = root.test(root.testContext);
            } catch (...) {
                threw = true;
                std::string where;
                root.owner->DescribeRoutineOwner(where);
                where += " (routine wait condition)";
                errors::Report(where, std::current_exception());
            }
            if (threw) {
                Finish(h);
                continue;
            }
            break;
        }
        }
        if (ready) Resume(h);
    }
    _inRun = false;
    if (_dead > 0) Compact();
}

void RoutineScheduler::Compact() {
    std::erase(_roots, Handle{});
    _dead = 0;
}

} // namespace engine
