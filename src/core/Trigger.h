#pragma once
// A trigger volume typed by the component it detects: it reports which T (found on the entering
// collider's own object) are inside, through the events Enter, Stay and Exit and the matching
// hooks for subclasses. Events are raised before the hook.
//
// The physics engine ends the contacts of a collider that is disabled or destroyed silently, so the
// volume checks its list once per frame: an entry whose collider is gone is dropped without Exit
// (a destroyed character has nobody left to tell), one whose collider was switched off (or whose
// object was deactivated) leaves with Exit, as if it had walked out.
//
// Disable() switches the volume's own collider off and reports every T inside as leaving (Exit only,
// not OnExit); after Enable() the physics engine reports them entering again if they still are.

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/events/Event.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

template <class T> class Trigger : public engine::Component {
protected:
    // Level data: no stay reports at all when set.
    bool _disableStayCallback = false;

public:
    engine::Event<T*> Enter;
    engine::Event<T*> Stay; // every physics step while inside
    engine::Event<T*> Exit;

    // The layer this volume's object is put on at wake; the layer collision matrix decides who
    // reaches it.
    virtual std::string Layer() const { return "Trigger"; }

    void Reflect(engine::Fields& f) { f("_disableStayCallback", _disableStayCallback); }

    void Enable() {
        if (_collider) _collider->SetEnabled(true);
        Enabled();
    }

    void Disable() {
        if (_collider) _collider->SetEnabled(false);
        Disabled();
        // Swapped out first: an Exit handler may enable the volume again, and what enters then
        // belongs to the new list.
        _strangers.clear();
        std::vector<Entry> leaving;
        leaving.swap(_enteredObjects);
        for (const Entry& e : leaving)
            if (T* t = e.second.Get()) Exit.Raise(t);
        if (_enteredObjects.empty()) {
            leaving.clear();
            leaving.swap(_enteredObjects); // keeps the capacity
            PauseWhileEmpty();
        }
    }

    void OnWake() override {
        _enteredObjects.clear();
        _strangers.clear();
        // Room for a small crowd up front, so that visitors coming and going do not grow it mid-game.
        _enteredObjects.reserve(8);
        _strangers.reserve(4);
        // Its tick only looks after visitors: with nobody inside it steps out of the tick pass.
        PauseWhileEmpty();
        _collider = GetComponent<engine::Collider>();
        if (_collider) _collider->SetTrigger(true);
        // Last, so that a level naming a layer the project lacks still gets a working volume.
        const std::string layer = Layer();
        const int index = engine::PhysicsLayers::NameToLayer(layer);
        if (index < 0)
            throw engine::InvalidOperationException("Trigger layer '" + layer +
                                                    "' is not defined in the project settings");
        object().SetLayer(index);
    }

    void OnOverlapBegin(engine::Collider& other) override {
        T* t = other.object().GetComponent<T>();
        if (!t) {
            NoteStranger(other);
            return;
        }
        _enteredObjects.emplace_back(engine::Ref<engine::Collider>(&other), engine::Ref<T>(t));
        PauseWhileEmpty();
        Enter.Raise(t);
        OnEnter(t);
    }

    // Stays of colliders without a T (the floor, walls, items lying in a zone for characters) are
    // not reported to the volume at all.
    bool HearsStaysOf(const engine::Collider& other) const override {
        return !_disableStayCallback && other.object().GetComponent<T>() != nullptr;
    }

    void OnOverlapStay(engine::Collider& other) override {
        if (_disableStayCallback) return;
        // Stays come every physics step for everything inside, the floor under the volume
        // included: visitors are found in the list and strangers skipped without searching their
        // components.
        T* t = nullptr;
        for (const Entry& e : _enteredObjects)
            if (e.first.Get() == &other && (t = e.second.Get())) break;
        if (!t) {
            if (IsStranger(other)) return;
            t = other.object().GetComponent<T>();
            if (!t) {
                NoteStranger(other);
                return;
            }
        }
        Stay.Raise(t);
        OnStay(t);
    }

    void OnOverlapEnd(engine::Collider& other) override {
        ForgetStranger(other);
        if (T* t = other.object().GetComponent<T>()) Leave(&other, t);
    }

    // While nobody is inside, the volume steps out of the tick pass (unless a subclass has a tick of
    // its own: see Component::ownTickPauses).
    using PausesItsTick = Trigger<T>;
    void OnTick(float) override {
        for (size_t i = _enteredObjects.size(); i-- > 0;) {
            // A handler below may have shrunk the list.
            if (i >= _enteredObjects.size()) continue;
            const Entry& e = _enteredObjects[i];
            engine::Collider* collider = e.first.Get();
            T* t = e.second.Get();
            if (!collider || !t) {
                _enteredObjects.erase(_enteredObjects.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (!collider->isActiveAndEnabled()) {
                Leave(collider, t);
            }
        }
        PauseWhileEmpty();
    }

protected:
    using Entry = std::pair<engine::Ref<engine::Collider>, engine::Ref<T>>;

    virtual void OnEnter(T*) {}
    virtual void OnStay(T*) {}
    virtual void OnExit(T*) {}
    virtual void Enabled() {}
    virtual void Disabled() {}

    engine::Ref<engine::Collider> _collider;
    // What is inside now, in order of entry.
    std::vector<Entry> _enteredObjects;

private:
    // Colliders inside without a T (the floor under the volume, a wall): their stays need no search.
    // A stranger that gains a T while inside is seen once it comes in again.
    std::vector<engine::Ref<engine::Collider>> _strangers;

    void PauseWhileEmpty() {
        if (ownTickPauses()) PauseTicks(_enteredObjects.empty());
    }

    bool IsStranger(const engine::Collider& c) const {
        for (const auto& s : _strangers)
            if (s.Get() == &c) return true;
        return false;
    }
    void NoteStranger(engine::Collider& c) {
        if (IsStranger(c)) return;
        // A stranger switched off or gone left silently; should it come back it begins afresh, so
        // the list only needs clearing of them when it is about to grow.
        std::erase_if(_strangers, [](const engine::Ref<engine::Collider>& s) {
            return !s.Get() || !s.Get()->isActiveAndEnabled();
        });
        _strangers.emplace_back(&c);
    }
    void ForgetStranger(const engine::Collider& c) {
        std::erase_if(_strangers, [&c](const engine::Ref<engine::Collider>& s) { return s.Raw() == &c; });
    }

    void Leave(engine::Collider* collider, T* t) {
        for (auto it = _enteredObjects.begin(); it != _enteredObjects.end(); ++it)
            if (it->first.Raw() == collider && it->second.Raw() == t) {
                _enteredObjects.erase(it);
                break;
            }
        PauseWhileEmpty();
        Exit.Raise(t);
        OnExit(t);
    }
};
