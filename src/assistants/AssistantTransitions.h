#pragma once
// The transitions between an assistant's jobs. All are polled: each recomputes its verdict in its
// own per-frame hook from the scene its assistant's references name. The latching ones
// (FoundNotFullConveyors, HasCustomersTransition) turn true once and stay true until their state is
// entered again (entering resets every transition). Without references nothing is ready.
//
// "Free" means that nobody holds the station (LockedGameObject).

#include "ai/Transition.h"
#include "platform/scene/Ref.h"

class Assistant;
class CharacterReferences;
namespace engine {
class Fields;
}

class AssistantTransition : public Transition {
public:
    void OnWake() override;
    void Reflect(engine::Fields& f);
    void SetParent(Assistant* parent) { _parent = parent; }

protected:
    CharacterReferences* References() const;

    engine::Ref<Assistant> _parent;
};

// Every free conveyor has a full input; true when no conveyor is free. Leaves the carrier job.
class AllConveyorsFull : public AssistantTransition {
public:
    void OnTick(float dt) override;
};

// Latches as soon as some free conveyor's input has room. Starts the carrier job.
class FoundNotFullConveyors : public AssistantTransition {
public:
    void OnTick(float dt) override;
};

// Latches as soon as some desk is free and active (a customer waits there). Starts the cashier job.
class HasCustomersTransition : public AssistantTransition {
public:
    void OnTick(float dt) override;
};

// Every shop queue is empty. Leaves the cashier job.
class HasNoCustomersTransition : public AssistantTransition {
public:
    void OnTick(float dt) override;
};

// Some grave is ready for burial work, whether or not someone holds it. Starts the gravedigger job.
class HasGravesToDigTransition : public AssistantTransition {
public:
    void OnTick(float dt) override;
};

// The crematory queue is not empty. Starts the crematory worker's job.
class CrematoryNotEmptyQueueTransition : public AssistantTransition {
public:
    void OnTick(float dt) override;
};
