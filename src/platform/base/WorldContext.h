#pragma once
// The state one running game keeps apart from every other game in the process.
//
// Each World owns one WorldContext; the engine's registries (enabled cameras, canvases, lights,
// joysticks...) and the pointers behind the static facades (Scene::Current(), Clock::Current(),
// KeyValueStore::Current()...) live in it instead of in process-wide statics. A facade reads the
// current context, so game code keeps calling Camera::Main() and gets its own world's camera.
//
// Contexts form a stack. A world enters its context when it is made and leaves it when it goes,
// so destroying the newest world makes the one before it current again, with every facade as that
// world left it. A world also enters its context around each frame it runs, so an older world can
// be stepped while a newer one exists. Below every world is the root context of the process:
// what is installed while no world exists (the app's devices, a test's fake calendar) lives there.
//
// Slots are keyed by type (`Get<CameraList>()`); a slot is made on first use and destroyed with
// its context, newest first. Reading a facade allocates nothing once its slot exists.
// Main thread only, like the scene.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class WorldContext {
public:
    WorldContext();
    // Leaves the stack (wherever it is in it), then destroys the slots, newest first.
    ~WorldContext();
    WorldContext(const WorldContext&) = delete;
    WorldContext& operator=(const WorldContext&) = delete;

    // The innermost entered context: the world running a frame, else the newest world, else root.
    static WorldContext& Current();
    // The process's own context, below every world. Never leaves.
    static WorldContext& Root();

    // Entering makes this context current until the matching Leave. Entries nest, and one
    // context may be entered several times (a world made, then stepped).
    void Enter();
    void Leave();

    // The context below this one in the stack: the one that was current when this was entered
    // last, or the next one down if that has gone. Root for a context that is not entered; null
    // for root itself.
    WorldContext* Outer() const;

    // This context's T, value-initialised on first use.
    template <class T> T& Get();
    // Null until Get<T>() made it.
    template <class T> T* Find() const;

    // --- The pointer behind a facade: one T* per context. ---
    template <class T> T* Installed() const {
        const Facade<T>* f = Find<Facade<T>>();
        return f ? f->value : nullptr;
    }
    template <class T> void Install(T* value) { Get<Facade<T>>().value = value; }
    // The T installed here or, failing that, in the contexts below: for services of the process
    // (a sound device, the calendar) that every world may share.
    template <class T> T* InstalledOrOuter() const;
    // Clears `value` from every live context it is installed in: its owner is going.
    template <class T> static void Uninstall(const T* value);

    // RAII Enter/Leave.
    class Scope {
    public:
        explicit Scope(WorldContext& context) : _context(context) { _context.Enter(); }
        ~Scope() { _context.Leave(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        WorldContext& _context;
    };

private:
    struct SlotBase {
        virtual ~SlotBase() = default;
    };
    template <class T> struct Slot final : SlotBase {
        T value{};
    };
    template <class T> struct Facade {
        T* value = nullptr;
    };

    static size_t NextSlotIndex();
    template <class T> static size_t SlotIndex() {
        static const size_t index = NextSlotIndex();
        return index;
    }
    static const std::vector<WorldContext*>& Live();

    std::vector<std::unique_ptr<SlotBase>> _slots; // by slot index
    std::vector<size_t> _made;                     // slot indices in the order they were made
};

template <class T> T& WorldContext::Get() {
    const size_t i = SlotIndex<T>();
    if (i >= _slots.size()) _slots.resize(i + 1);
    if (!_slots[i]) {
        _slots[i] = std::make_unique<Slot<T>>();
        _made.push_back(i);
    }
    return static_cast<Slot<T>*>(_slots[i].get())->value;
}

template <class T> T* WorldContext::Find() const {
    const size_t i = SlotIndex<T>();
    if (i >= _slots.size() || !_slots[i]) return nullptr;
    return &static_cast<Slot<T>*>(_slots[i].get())->value;
}

template <class T> T* WorldContext::InstalledOrOuter() const {
    for (const WorldContext* c = this; c; c = c->Outer())
        if (T* value = c->Installed<T>()) return value;
    return nullptr;
}

template <class T> void WorldContext::Uninstall(const T* value) {
    if (!value) return;
    for (WorldContext* c : Live())
        if (Facade<T>* f = c->Find<Facade<T>>(); f && f->value == value) f->value = nullptr;
}

} // namespace engine
