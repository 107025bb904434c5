/*
 * Connects the countdown to its view on each enable and keeps its length from going negative.
 */
#include "production/GraveDiggingTimer.h"

#include "platform/data/Fields.h"
#include "presentation/TimerView.h"

void GraveDiggingTimer::Reflect(engine::Fields& f) {
    f("_timerView", _timerView);
    f("_interactionTime", _interactionTime);
    // Clamped after the field is read: -2 in the data becomes 0.
    if (_interactionTime < 0.f) _interactionTime = 0.f;
}

void GraveDiggingTimer::OnEnable() {
    if (_timerView) _timerView->Init(_timer);
}

void GraveDiggingTimer::Configure(TimerView* view, float interactionTime) {
    _timerView = view;
    _interactionTime = interactionTime < 0.f ? 0.f : interactionTime;
}
