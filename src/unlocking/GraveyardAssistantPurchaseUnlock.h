#pragma once
// Opens the assistant corner by the graveyard: at once when enabled with its rule holding,
// otherwise at the next clearing of the graveyard - whether the rule holds by then or not. After
// that clearing it stops listening; later ones do nothing more.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class GravesContainer;
class ShopUnlockView;
class UnlockRule;
namespace engine {
class Fields;
}

class GraveyardAssistantPurchaseUnlock : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(UnlockRule* unlockRule, ShopUnlockView* unlockView, GravesContainer* gravesContainer);

private:
    void OnCleared();
    void StopListening();

    UnlockRule* _unlockRule = nullptr;
    engine::Ref<ShopUnlockView> _unlockView;
    engine::Ref<GravesContainer> _gravesContainer;
    engine::Ref<GravesContainer> _listening;
};
