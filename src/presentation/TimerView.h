#pragma once
// The fill that shows a running countdown (a conveyor's processing, a zone's step, digging): it
// fades in when the timer starts, fills with the elapsed share, and fades out when it stops or
// completes.
//
// A view is bound to one timer at a time (Init does nothing while bound). Disabling it unbinds and
// remembers the timer, and enabling it binds that one again, so a view switched off mid-run comes
// back on the same timer, invisible until its next start. The timer's owner must outlive the
// view's binding; views sit under the station whose timer they show.

#include "core/Timer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

class TimerStackInteractableZone;
namespace engine {
class Fields;
namespace ui {
class Group;
class Image;
} // namespace ui
} // namespace engine

class TimerView : public engine::Component {
public:
    void Init(Kestrum::Model::ITimer& timer);
    const Kestrum::Model::ITimer* BoundTimer() const { return _timer.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(engine::ui::Group* group, engine::ui::Image* image, float fadeDuration = 0.5f,
                   TimerStackInteractableZone* zone = nullptr);

private:
    void OnStarted(float fullTime);
    void OnUpdated(float elapsedTime);
    void OnStopped();
    void OnCompleted();
    void FadeTo(float alpha);
    void SetFill(float amount);

    engine::Ref<TimerStackInteractableZone> _interactableZone;
    engine::Ref<engine::ui::Group> _timerCanvasGroup;
    engine::Ref<engine::ui::Image> _timerImage;
    float _fadeDuration = 0.5f; // seconds
    // Weak: the timer belongs to its zone, which may go before this view.
    engine::Ref<Kestrum::Model::ITimer> _timer;
    engine::Ref<Kestrum::Model::ITimer> _tempTimer;
    float _fullTime = 0.f;
    engine::TweenHandle _fadeTweener;
};
