#pragma once
// Content that is nothing but the news of the unlock, for whoever wants to react to a zone.

#include <string>

#include "platform/events/Event.h"
#include "unlocking/UnlockableObject.h"

class UnlockBuyZoneListener : public UnlockableObject {
public:
    engine::Event<bool, const std::string&> Unlocked; // onLoad, the zone's GUID

    bool IsUnlocked() const { return _isUnlocked; }

    engine::SceneObject* Unlock(engine::SceneObject*, bool onLoad, const std::string& guid) override {
        _isUnlocked = true;
        Unlocked.Raise(onLoad, guid);
        return &object();
    }

private:
    bool _isUnlocked = false;
};
