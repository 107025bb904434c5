/*
 * Follows up each unlocked conveyor by adding it to the shared container and then recording its
 * GUID. Either target may be unset, and the other is still served.
 */
#include "production/ConveyorList.h"

#include "core/Progress.h"
#include "production/ConveyorsContainerHolder.h"

void ConveyorList::Reflect(engine::Fields& f) {
    ReferenceObjectList<Conveyor>::Reflect(f);
    f("_conveyorsProgress", _conveyorsProgress);
    f("_characterReferences", _characterReferences);
}

// The load flag is ignored: the Contains check alone decides whether to write and save.
void ConveyorList::AfterUnlocked(Conveyor* reference, bool /*onLoad*/, const std::string& guid) {
    if (_characterReferences) _characterReferences->ConveyorsContainer().Add(reference);
    if (_conveyorsProgress && !_conveyorsProgress->Contains(guid)) {
        _conveyorsProgress->Add(guid);
        _conveyorsProgress->Save();
    }
}

void ConveyorList::Configure(ListProgress* progress, ConveyorsContainerHolder* references) {
    _conveyorsProgress = progress;
    _characterReferences = references;
}
