// The bot in a first game: the tutorial hangs an arrow over where to go next, and a newcomer
// follows it. The arrow's target is all it reads; the pad under it says what to do there.
#include "autoplay/PlayerBot.h"

#include "graveyard/Grave.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "production/Conveyor.h"
#include "production/ConveyorInputInteractable.h"
#include "production/ConveyorOutputInteractable.h"
#include "stacks/StackInteractableZones.h"
#include "stacks/StackPresenter.h"
#include "tutorial/TutorialObjectArrow.h"

namespace autoplay {

namespace {

// How far from the arrow's point the pad it stands for may lie (it hangs over a station, a
// customer or a grave, not over the pad itself).
constexpr float kUnderTheArrow = 3.f;

} // namespace

bool PlayerBot::FollowArrow(double now) {
    const TutorialObjectArrow* arrow = _sight.tutorialArrow;
    const engine::SceneObject* target = arrow ? arrow->Target() : nullptr;
    if (!target) return false;
    const glm::vec3 point = target->transform().position();
    TimerStackInteractableZone* pad = nullptr;
    for (TimerStackInteractableZone* p : _sight.Pads())
        if (GroundDistance(PadPosition(*p), point) < kUnderTheArrow &&
            (!pad || GroundDistance(PadPosition(*p), point) < GroundDistance(PadPosition(*pad), point)))
            pad = p;
    if (!pad) return false;
    if (OwnerOf<Grave>(pad->object())) return TendGraves(now);
    for (const Source& s : _sight.sources)
        if (s.zone == pad) {
            if (!CanTake(s.gives)) return false;
            Begin(Kind::Take, pad, PadPosition(*pad), now);
            _errand.type = s.gives;
            _errand.want = _sight.Carried(s.gives) + _sight.stack->Capacity();
            _errand.patience = 1.5f;
            _doingText = "follow the arrow: fetch";
            return true;
        }
    for (const Station& s : _sight.workshops) {
        if (pad == s.input) {
            if (_sight.Carried(s.takes) > 0) {
                Begin(Kind::Give, pad, PadPosition(*pad), now);
                _errand.type = s.takes;
                _errand.patience = 3.f;
                _doingText = "follow the arrow: feed";
                return true;
            }
            return Produce(now, s.gives, 3);
        }
        if (pad == s.output) {
            if (s.waiting <= 0 || !CanTake(s.gives)) return false;
            Begin(Kind::Take, pad, PadPosition(*pad), now);
            _errand.type = s.gives;
            _errand.want = _sight.Carried(s.gives) + s.waiting;
            _errand.patience = 3.f;
            _doingText = "follow the arrow: take";
            return true;
        }
    }
    // A customer at a desk or in the crematory's line, the furnace: what the usual errands do
    // there, first.
    return Deliver(now) || ServeFurnace(now) || ServeDesks(now) || ProduceForOrders(now);
}

} // namespace autoplay
