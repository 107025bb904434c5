#pragma once
// Records the graves that buy zones unlock: each joins the graves container a second after its
// unlock (once its own opening is under way) and its buy zone's GUID is added to the graves'
// progress list, saved at once, when it is not there yet. Each grave keeps its state under a key
// made from its buy zone's GUID (GraveSaveKey).

#include "core/ReferenceObjectList.h"
#include "graveyard/Grave.h"

class GravesContainer;
class ListProgress;

class GraveList : public ReferenceObjectList<Grave> {
public:
    static constexpr float AddToContainerDelay = 1.f;

    // The store key of the state of the grave that the buy zone `guid` made.
    static std::string GraveSaveKey(const std::string& guid);

    void Reflect(engine::Fields& f);
    void Configure(ListProgress* progress, GravesContainer* container, engine::Component* references);

protected:
    void AfterUnlocked(Grave* reference, bool onLoad, const std::string& guid) override;

private:
    engine::Routine AddLater(engine::Ref<Grave> grave);

    ListProgress* _gravesProgress = nullptr;
    engine::Ref<GravesContainer> _gravesContainer;
    engine::Ref<engine::Component> _characterReferences;
};
