#include "graveyard/GraveList.h"

#include "core/Progress.h"
#include "graveyard/GravesContainer.h"

void GraveList::Reflect(engine::Fields& f) {
    ReferenceObjectList<Grave>::Reflect(f);
    f("_gravesProgress", _gravesProgress);
    f("_gravesContainer", _gravesContainer);
    f("_characterReferences", _characterReferences);
}

std::string GraveList::GraveSaveKey(const std::string& guid) { return guid + "_Grave"; }

void GraveList::AfterUnlocked(Grave* reference, bool /*onLoad*/, const std::string& guid) {
    // Listed already: the grave was bought in an earlier game and has opened before.
    const bool known = _gravesProgress && _gravesProgress->Contains(guid);
    if (reference) {
        StartRoutine(AddLater(engine::Ref<Grave>(reference)));
        reference->Init(_characterReferences.Get());
        if (!guid.empty()) reference->SetSaveKey(GraveSaveKey(guid), known);
    }
    if (_gravesProgress && !known) {
        _gravesProgress->Add(guid);
        _gravesProgress->Save();
    }
}

engine::Routine GraveList::AddLater(engine::Ref<Grave> grave) {
    // The wait of 1 second has to stay below Grave::DelayBeforeBury, 2 seconds, or the container
    // would subscribe too late to hear the grave's first BecameEmpty.
    co_await engine::Seconds(AddToContainerDelay);
    // A grave gone in the meantime (its zone re-locked, the level unloading) joins nothing.
    GravesContainer* container = _gravesContainer.Get();
    if (Grave* g = grave.Get(); g && container) container->Add(g);
}

void GraveList::Configure(ListProgress* progress, GravesContainer* container, engine::Component* references) {
    _gravesProgress = progress;
    _gravesContainer = container;
    _characterReferences = references;
}
