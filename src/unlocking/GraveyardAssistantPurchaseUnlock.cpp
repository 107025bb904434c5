/*
 * Opens a view by one of two routes: directly in OnEnable when the rule already holds, or through
 * OnCleared when the graves container raises its event. _listening records the container
 * subscribed to, and both OnDisable and OnCleared end the subscription through StopListening.
 */
#include "unlocking/GraveyardAssistantPurchaseUnlock.h"

#include "graveyard/GravesContainer.h"
#include "platform/data/Fields.h"
#include "unlocking/ShopUnlockView.h"
#include "unlocking/UnlockRule.h"

void GraveyardAssistantPurchaseUnlock::OnEnable() {
    if (_unlockRule && _unlockRule->CanUnlock()) {
        if (ShopUnlockView* view = _unlockView.Get()) view->OnUnlocked();
        return;
    }
    // The assignment is also the test: with no container set, _listening stays empty and nothing
    // is subscribed.
    if ((_listening = _gravesContainer.Get())) _listening->Cleared.Subscribe(this, &GraveyardAssistantPurchaseUnlock::OnCleared);
}

void GraveyardAssistantPurchaseUnlock::StopListening() {
    // Goes by _listening, not _gravesContainer, which Configure may have replaced since; a
    // repeated call finds it empty and does nothing.
    if (GravesContainer* graves = _listening.Get())
        graves->Cleared.Unsubscribe(this, &GraveyardAssistantPurchaseUnlock::OnCleared);
    _listening.Reset();
}

void GraveyardAssistantPurchaseUnlock::OnDisable() { StopListening(); }

void GraveyardAssistantPurchaseUnlock::OnCleared() {
    if (ShopUnlockView* view = _unlockView.Get()) view->OnUnlocked();
    StopListening();
}

void GraveyardAssistantPurchaseUnlock::Reflect(engine::Fields& f) {
    f("_unlockRule", _unlockRule);
    f("_unlockView", _unlockView);
    f("_gravesContainer", _gravesContainer);
}

void GraveyardAssistantPurchaseUnlock::Configure(UnlockRule* unlockRule, ShopUnlockView* unlockView,
                                                 GravesContainer* gravesContainer) {
    _unlockRule = unlockRule;
    _unlockView = unlockView;
    _gravesContainer = gravesContainer;
}
