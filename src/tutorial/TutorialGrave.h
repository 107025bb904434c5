#pragma once
// The tutorial's grave. Its first condition completes when it has been buried (each burial sends
// "grave_dug"); the second once every grave of the graveyard is buried.
//
// In a level whose graves are bought (Brindleyard's first ones pay themselves off at the start)
// the grave does not exist when the level loads: with `_grave` left empty the first grave of the
// container is taken as soon as there is one.

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tutorial/ITutorialObjectEventSource.h"
#include "tutorial/TutorialCondition.h"

class Grave;
class GravesContainer;

namespace engine {
class Fields;
class SceneObject;
} // namespace engine

class TutorialGrave : public engine::Component, public ITutorialObjectEventSource, public ITutorialAnalyticsEventSource {
public:
    static constexpr const char* kCameraTrigger = "ShowGrave";

    void Enable() override;
    void Disable() override;

    const TutorialConditionPtr& BuriedFirst() const { return _buriedFirst; }
    const TutorialConditionPtr& BuriedAll() const { return _buriedAll; }
    engine::SceneObject* Point() const { return _pointPosition.Get(); }
    Grave* WatchedGrave() const { return _grave.Get(); }

    void OnEnable() override;
    void Reflect(engine::Fields& f);

private:
    void OnUpdated(Grave& grave);
    void Listen(Grave* grave);
    engine::Routine FindGrave();
    engine::Routine WaitAllBuried();

    engine::Ref<Grave> _grave;
    engine::Ref<engine::SceneObject> _pointPosition;
    engine::Ref<GravesContainer> _gravesContainer;
    engine::Ref<Grave> _listening;
    engine::RoutineHandle _finding;
    engine::RoutineHandle _waitingAll;
    bool _watching = false;
    TutorialConditionPtr _buriedFirst = MakeTutorialCondition();
    TutorialConditionPtr _buriedAll = MakeTutorialCondition();
};
