/*
 * Picks the first unmet rule in list order and hands its numbers to a view. The subscription lasts
 * while the component is enabled, and the refresh at start fills the view before any update
 * arrives.
 */
#include "unlocking/UnlockRuleProgress.h"

#include "core/Progress.h"
#include "platform/data/Fields.h"
#include "unlocking/IntProgressView.h"
#include "unlocking/UnlockRule.h"

void UnlockRuleProgress::Configure(std::vector<UnlockRule*> rules, IntProgress* progress, IntProgressView* view) {
    _unlockRules = std::move(rules);
    _intProgress = progress;
    _progressView = view;
}

void UnlockRuleProgress::OnEnable() {
    if (_intProgress) _intProgress->Updated.Subscribe(this, &UnlockRuleProgress::Refresh);
}

void UnlockRuleProgress::OnDisable() {
    if (_intProgress) _intProgress->Updated.Unsubscribe(this, &UnlockRuleProgress::Refresh);
}

void UnlockRuleProgress::OnStart() { Refresh(); }

void UnlockRuleProgress::Refresh() {
    IntProgressView* view = _progressView.Get();
    if (!view) return;
    for (UnlockRule* rule : _unlockRules) {
        // Empty entries are passed over as if met. With rules at 10 of 10 and 3 of 5, the first is
        // skipped and the view gets 3 and 5.
        if (!rule || rule->CanUnlock()) continue;
        view->Display(rule->CurrentProgress(), rule->TargetProgress());
        return;
    }
    // Reached when no unmet rule is left, which includes an empty list. Nothing here switches the
    // view's object on again.
    view->object().SetActive(false);
}

void UnlockRuleProgress::Reflect(engine::Fields& f) {
    f("_unlockRules", _unlockRules);
    f("_intProgress", _intProgress);
    f("_progressView", _progressView);
}
