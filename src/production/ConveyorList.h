#pragma once
// Records the conveyors that buy zones unlock: each one joins the shared ConveyorsContainer (so
// assistants find it) and its buy zone's GUID is added to the conveyors' progress list, saved at
// once, when it is not there yet - a conveyor restored at load is already listed.

#include "core/ReferenceObjectList.h"
#include "production/Conveyor.h"

class ConveyorsContainerHolder;
class ListProgress;

class ConveyorList : public ReferenceObjectList<Conveyor> {
public:
    void Reflect(engine::Fields& f);
    void Configure(ListProgress* progress, ConveyorsContainerHolder* references);

protected:
    void AfterUnlocked(Conveyor* reference, bool onLoad, const std::string& guid) override;

private:
    ListProgress* _conveyorsProgress = nullptr;
    // The scene's CharacterReferences.
    engine::Ref<ConveyorsContainerHolder> _characterReferences;
};
