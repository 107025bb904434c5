#pragma once
// Opens the shop's on-screen button once its rule holds: the shop presenter on the button is kept
// disabled and the button hidden until then. Unlocking happens once per run and never goes back;
// after a restart it happens again as soon as the rule holds at start.
//
// At start a rule that already holds unlocks at once; one that does not leaves the button as the
// scene has it until the rule's first update. Each update checks again until unlocked, raising
// Unlocked on the check that finds it holding.
//
// The shop presenter is named in the level data rather than looked up by its type: unlocking
// sits below the shop, so it switches the presenter as a plain component.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class UnlockRule;
namespace engine {
class Fields;
class SceneObject;
} // namespace engine

class ShopUnlocker : public engine::Component {
public:
    engine::Event<> Unlocked;

    bool IsUnlocked() const { return _isUnlocked; }

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(engine::SceneObject* shopButton, UnlockRule* unlockRule, engine::Component* shopPresenter);

private:
    void Check();

    engine::Ref<engine::SceneObject> _shopButton;
    UnlockRule* _unlockRule = nullptr;
    engine::Ref<engine::Component> _shopPresenter;
    bool _isUnlocked = false;
    UnlockRule* _listeningRule = nullptr;
};
