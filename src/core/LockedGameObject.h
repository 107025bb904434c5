#pragma once
// A station that one character at a time reserves. Lock() does not look at the current holder: a
// second Lock replaces the first, so callers look for stations whose Locked() is empty first.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class LockedGameObject : public engine::Component {
public:
    // The holder, or nullptr (also once the holder has been destroyed).
    engine::Object* Locked() const { return _locked.Get(); }
    bool IsLocked() const { return static_cast<bool>(_locked); }
    void Lock(engine::Object* holder) { _locked = holder; }
    void Unlock() { _locked.Reset(); }

private:
    engine::Ref<engine::Object> _locked;
};
