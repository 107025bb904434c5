#pragma once
// The tutorial's first conveyor. It is either bought (the conveyor's UnlockableReference): the
// copy unlocked while the tutorial watches is hidden at once, for the script to pop it into view
// later, and watched; a copy restored before Enable() is never picked up. Or it stands in the level
// from the start (`_conveyor` given in the data, as in Brindleyard, whose first workshop is not
// bought): then it is watched from Enable() on and stays in view, since the player and the bot need
// it from the first second; the script's pop only draws the eye to it.
//
// "put_wood_in_conveyor" when an item lands on its input, "took_coffin_from_conveyor" when a
// product is taken from its output, every time while enabled.

#include <string>

#include "tutorial/TutorialConveyorWatcher.h"

class UnlockableReference;

namespace engine {
class Component;
class Fields;
} // namespace engine

class TutorialConveyor : public TutorialConveyorWatcher {
public:
    static constexpr const char* kCameraTrigger = "ShowConveyor";

    TutorialConveyor() : TutorialConveyorWatcher("put_wood_in_conveyor", "took_coffin_from_conveyor") {}

    void Enable() override;
    void Disable() override;

    void Reflect(engine::Fields& f);
    void Configure(UnlockableReference* conveyorReference);

private:
    void OnUnlocked(engine::Component* instance, bool onLoad, const std::string& guid);
    void ListenToReference(bool on);

    engine::Ref<UnlockableReference> _conveyorReference;
    engine::Ref<UnlockableReference> _listeningReference;
};
