/*
 * Hides every listed zone when enabled, shows those whose rule already holds, and then listens to
 * the rules for the rest. Showing enables the presenter and starts a scale tween that plays the
 * label on completion. Zones paired with no rule stay hidden.
 */
#include "unlocking/UnlockZoneRule.h"

#include "platform/data/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "unlocking/BuyZonePresenter.h"
#include "unlocking/UnlockRule.h"

void UnlockZoneRule::OnEnable() {
    for (Pair& pair : _pairs) {
        for (auto& ref : pair._zones) {
            BuyZonePresenter* zone = ref.Get();
            if (!zone) continue;
            // Shrinking comes before Show, so that a zone whose rule already holds grows from
            // nothing.
            zone->transform().SetLocalScale(glm::vec3(0.f));
            zone->SetEnabled(false);
            if (pair._unlockRule && pair._unlockRule->CanUnlock()) Show(*zone);
        }
        if (pair._unlockRule) pair._unlockRule->AddUpdateListener(this, &UnlockZoneRule::OnRuleUpdated);
    }
    _listening = true;
}

void UnlockZoneRule::OnDisable() {
    if (!_listening) return;
    for (Pair& pair : _pairs)
        if (pair._unlockRule) pair._unlockRule->RemoveUpdateListener(this, &UnlockZoneRule::OnRuleUpdated);
    _listening = false;
}

// The event does not say which rule changed, so all pairs are checked.
void UnlockZoneRule::OnRuleUpdated() {
    for (Pair& pair : _pairs) {
        if (!pair._unlockRule || !pair._unlockRule->CanUnlock()) continue;
        for (auto& ref : pair._zones)
            if (BuyZonePresenter* zone = ref.Get()) Show(*zone);
    }
}

void UnlockZoneRule::Show(BuyZonePresenter& zone) {
    zone.SetEnabled(true);
    // The tween ends a second later, when the zone may be gone, so it holds a Ref and looks the
    // zone up again.
    engine::Ref<BuyZonePresenter> shown(&zone);
    engine::Tweens::Scale(zone.transform(), 1.f, kGrowDuration).OnComplete([shown] {
        if (BuyZonePresenter* z = shown.Get()) z->PlayNewText();
    });
}

void UnlockZoneRule::Reflect(engine::Fields& f) { f("_pairs", _pairs); }
