/*
 * Connects each upgrade kind to the components that take its value. The two player presenters
 * register one configured component through a hook of the base class, while the assistant
 * presenters subscribe to spawners and register a part of each assistant as it is announced. All
 * of them end in AddListener, which hands over the current value and keeps the listener for later
 * pushes.
 */
#include "shop/ModificationPresenters.h"

#include "ai/AIMovement.h"
#include "assistants/Assistant.h"
#include "player/PlayerMovement.h"
#include "shop/IAssistantSpawner.h"
#include "stacks/StackPresenter.h"

void PlayerSpeedModificationPresenter::Reflect(engine::Fields& f) {
    ModificationPresenter::Reflect(f);
    f("_movement", _movement);
}

void PlayerSpeedModificationPresenter::SetMovement(PlayerMovement* movement) { _movement = movement; }

// Called after the base class has loaded the model, so AddListener delivers the value here without
// waiting for start.
void PlayerSpeedModificationPresenter::Enabled() {
    if (PlayerMovement* movement = _movement.Get()) AddListener(*movement, *movement);
}

void PlayerStackCapacityModificationPresenter::Reflect(engine::Fields& f) {
    ModificationPresenter::Reflect(f);
    f("_playerStack", _playerStack);
}

void PlayerStackCapacityModificationPresenter::SetPlayerStack(StackPresenter* stack) { _playerStack = stack; }

// With the model loaded, the stack gets the value from AddListener and again from the Push that
// ends OnStart.
void PlayerStackCapacityModificationPresenter::BeforeStart() {
    if (StackPresenter* stack = _playerStack.Get()) AddListener(*stack, *stack);
}

template <class TModification> void AssistantModificationPresenter<TModification>::Reflect(engine::Fields& f) {
    ModificationPresenter<TModification>::Reflect(f);
    f("_containers", _containers).template Require<IAssistantSpawner>();
}

template <class TModification>
void AssistantModificationPresenter<TModification>::SetContainers(const std::vector<engine::Component*>& containers) {
    _containers.assign(containers.begin(), containers.end());
}

template <class TModification> void AssistantModificationPresenter<TModification>::Enabled() {
    for (const auto& c : _containers)
        if (auto* spawner = dynamic_cast<IAssistantSpawner*>(c.Get())) {
            spawner->SpawnedAssistants().Subscribe(this, &AssistantModificationPresenter::OnSpawned);
            // Remembered so that Disabled unsubscribes from these same spawners even if
            // SetContainers has replaced the list since.
            _listening.push_back(c);
        }
}

template <class TModification> void AssistantModificationPresenter<TModification>::Disabled() {
    for (const auto& c : _listening)
        if (auto* spawner = dynamic_cast<IAssistantSpawner*>(c.Get()))
            spawner->SpawnedAssistants().Unsubscribe(this, &AssistantModificationPresenter::OnSpawned);
    _listening.clear();
}

template <class TModification> void AssistantModificationPresenter<TModification>::OnSpawned(Assistant* assistant) {
    if (!assistant) return;
    // A null part makes the cast below yield null, so nothing is registered. Otherwise the part
    // serves as both listener and owner: once it is gone, Push drops the entry.
    engine::Component* part = ListenerOf(*assistant);
    if (auto* listener = dynamic_cast<typename ModificationPresenter<TModification>::Listener*>(part))
        this->AddListener(*part, *listener);
}

// The member templates are defined in this source file, so both kinds must be instantiated here
// for other sources to link.
template class AssistantModificationPresenter<Kestrum::Model::AssistantSpeedRateModification>;
template class AssistantModificationPresenter<Kestrum::Model::AssistantStackCapacityModification>;

engine::Component* AssistantSpeedRateModificationPresenter::ListenerOf(Assistant& assistant) {
    return assistant.Movement();
}

engine::Component* AssistantStackCapacityModificationPresenter::ListenerOf(Assistant& assistant) {
    return assistant.Stack();
}
