/*
 * Turns the unlock events of one source into a typed list: a created component is cast to T,
 * appended, announced through Unlocked and then passed to AfterUnlocked. The subscription lasts
 * from enable to disable, while the collected entries stay through both. Subclasses act through
 * the protected hooks, since the event handler itself is private.
 */
#pragma once
// Collects the objects a buy zone's content creates, in order of unlocking. Concrete lists
// (conveyors, cash desks, graves) register the object and record its GUID in AfterUnlocked.

#include <string>
#include <vector>

#include "core/UnlockedEventSource.h"
#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

template <class T> class ReferenceObjectList : public engine::Component {
public:
    engine::Event<T*, bool, const std::string&> Unlocked;

    const std::vector<T*>& Data() const { return _data; }
    int Count() const { return static_cast<int>(_data.size()); }

    // Only stores the source. Subscribing happens in OnEnable, so set it before the component is
    // enabled.
    void SetUnlockReference(UnlockedEventSource* source) { _unlockReference = source; }

    void Reflect(engine::Fields& f) { f("_unlockReference", _unlockReference); }

    void OnEnable() override {
        if (_unlockReference) _unlockReference->Unlocked.Subscribe(this, &ReferenceObjectList::OnReferenceUnlocked);
        Enabled();
    }
    void OnDisable() override {
        if (_unlockReference)
            _unlockReference->Unlocked.Unsubscribe(this, &ReferenceObjectList::OnReferenceUnlocked);
        Disabled();
    }

protected:
    virtual void AfterUnlocked(T* /*reference*/, bool /*onLoad*/, const std::string& /*guid*/) {}
    virtual void Enabled() {}
    virtual void Disabled() {}

    engine::Ref<UnlockedEventSource> _unlockReference;
    std::vector<T*> _data;

private:
    void OnReferenceUnlocked(engine::Component* created, bool onLoad, const std::string& guid) {
        T* reference = dynamic_cast<T*>(created);
        // A null component passes this check and is appended as a null entry. One of another type
        // throws before the list or the listeners are touched.
        if (created && !reference)
            throw engine::InvalidCastException("Unlocked object '" + created->Describe() + "' is not a " +
                                               engine::errors::TypeName(typeid(T)));
        // Appended before raising, so at the first unlock the handlers and AfterUnlocked already
        // see Count() as 1.
        _data.push_back(reference);
        Unlocked.Raise(reference, onLoad, guid);
        AfterUnlocked(reference, onLoad, guid);
    }
};
