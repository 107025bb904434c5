#pragma once
// The four upgrades the shop sells, each bound to what it changes:
//
//   presenter                                    kind                                 listeners
//   PlayerSpeedModificationPresenter             PlayerSpeedRateModification          _movement, on every enable
//   PlayerStackCapacityModificationPresenter     PlayerStackCapacityModification      _playerStack, before start
//   AssistantSpeedRateModificationPresenter      AssistantSpeedRateModification       each assistant's AIMovement
//   AssistantStackCapacityModificationPresenter  AssistantStackCapacityModification   each assistant's stack
//
// The assistant presenters hear the spawns of their `_containers` while enabled and register each
// new assistant then, so it gets the value at once; assistants spawned while they are disabled are
// not reached.

#include <vector>

#include "platform/scene/Ref.h"
#include "shop/ModificationPresenter.h"
#include "shop/Modifications.h"

class AIMovement;
class Assistant;
class IAssistantSpawner;
class PlayerMovement;
class StackPresenter;

class PlayerSpeedModificationPresenter : public ModificationPresenter<Kestrum::Model::PlayerSpeedRateModification> {
public:
    void Reflect(engine::Fields& f);
    void SetMovement(PlayerMovement* movement);

protected:
    void Enabled() override;

private:
    engine::Ref<PlayerMovement> _movement;
};

class PlayerStackCapacityModificationPresenter
    : public ModificationPresenter<Kestrum::Model::PlayerStackCapacityModification> {
public:
    void Reflect(engine::Fields& f);
    void SetPlayerStack(StackPresenter* stack);

protected:
    void BeforeStart() override;

private:
    engine::Ref<StackPresenter> _playerStack;
};

// What the two assistant presenters share: listening to the spawners.
template <class TModification> class AssistantModificationPresenter : public ModificationPresenter<TModification> {
public:
    void Reflect(engine::Fields& f);
    void SetContainers(const std::vector<engine::Component*>& containers);

protected:
    // The part of a new assistant that takes the value; nullptr: nothing to register.
    virtual engine::Component* ListenerOf(Assistant& assistant) = 0;
    void Enabled() override;
    void Disabled() override;

private:
    void OnSpawned(Assistant* assistant);

    // Each one an IAssistantSpawner (the roster's AssistantsContainer).
    std::vector<engine::Ref<engine::Component>> _containers;
    std::vector<engine::Ref<engine::Component>> _listening;
};

class AssistantSpeedRateModificationPresenter
    : public AssistantModificationPresenter<Kestrum::Model::AssistantSpeedRateModification> {
protected:
    engine::Component* ListenerOf(Assistant& assistant) override;
};

class AssistantStackCapacityModificationPresenter
    : public AssistantModificationPresenter<Kestrum::Model::AssistantStackCapacityModification> {
protected:
    engine::Component* ListenerOf(Assistant& assistant) override;
};
