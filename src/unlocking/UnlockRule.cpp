/*
 * Reads a rule's value from its progress counter and ties listeners to that counter's Updated
 * event. The rule holds only a bare pointer to the counter and does not delete it.
 */
#include "unlocking/UnlockRule.h"

#include "platform/base/Errors.h"
#include "platform/data/Fields.h"

// CanUnlock goes through here, so it throws as well for a plain rule without a counter.
int32_t UnlockRule::CurrentProgress() const {
    if (!_progress)
        throw engine::InvalidOperationException("Unlock rule '" + name() + "' has no progress counter");
    return _progress->CurrentProgress();
}

engine::EventToken UnlockRule::AddUpdateListener(std::function<void()> action) {
    return _progress ? _progress->Updated.Subscribe(std::move(action)) : engine::EventToken{};
}

void UnlockRule::RemoveUpdateListener(engine::EventToken token) {
    if (_progress && token) _progress->Updated.Unsubscribe(token);
}

// Configure before listeners are added: those already on the old counter are not carried over, and
// removal would go to the new one.
void UnlockRule::Configure(Progress* progress, int32_t targetProgress, std::string icon) {
    _progress = progress;
    _targetProgress = targetProgress;
    _icon = std::move(icon);
}

void UnlockRule::Reflect(engine::Fields& f) {
    f("_targetProgress", _targetProgress);
    f("_progress", _progress);
    f("_icon", _icon);
}
