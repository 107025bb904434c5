#pragma once
// The part of the scene's character references that production writes to: the shared
// ConveyorsContainer that ConveyorList grows as buy zones unlock conveyors. CharacterReferences
// (ai) derives from it, so production names the references without depending on the characters'
// library, which itself depends on production.

#include "platform/scene/Component.h"
#include "production/ConveyorsContainer.h"

class ConveyorsContainerHolder : public engine::Component {
public:
    ::ConveyorsContainer& ConveyorsContainer() { return _conveyorsContainer; }
    const ::ConveyorsContainer& ConveyorsContainer() const { return _conveyorsContainer; }

protected:
    ::ConveyorsContainer _conveyorsContainer;
};
