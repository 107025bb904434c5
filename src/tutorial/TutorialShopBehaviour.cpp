/*
 * Builds the shop tutorial as one nested sequence of steps and holds its start back until there is
 * a customer to film. Initialize waits for the first customer, gives it to the camera and only
 * then calls back; GetTutorialSequanceSteps assembles the script from small factory methods, which
 * supply this component as host, its camera and its arrows. Targets and conditions are read from
 * the station objects while the script is built, not when a step runs.
 */
#include "tutorial/TutorialShopBehaviour.h"

#include "customers/Customer.h"
#include "platform/data/Fields.h"
#include "player/CameraAnimatorParameters.h"
#include "tutorial/TutorialConveyor.h"
#include "tutorial/TutorialCrematorium.h"
#include "tutorial/TutorialCustomer.h"
#include "tutorial/TutorialGrave.h"
#include "tutorial/TutorialItemProducer.h"
#include "tutorial/TutorialCamera.h"
#include "tutorial/TutorialSteps.h"

namespace {
// Steps are move-only, so a braced initializer list, which copies its elements, cannot hold them;
// the comma fold pushes them in argument order.
template <class... S> SequenceSteps::Steps List(S&&... steps) {
    SequenceSteps::Steps list;
    (list.push_back(std::forward<S>(steps)), ...);
    return list;
}
} // namespace

void TutorialShopBehaviour::Reflect(engine::Fields& f) {
    TutorialBehaviour::Reflect(f);
    f("_customer", _customer);
    f("_itemProducer", _itemProducer);
    f("_conveyor", _conveyor);
    f("_crematorium", _crematorium);
    f("_grave", _grave);
}

void TutorialShopBehaviour::Initialize(std::function<void()> onInitialized) {
    TutorialCustomer* customer = _customer.Get();
    if (!customer) throw engine::InvalidOperationException("The shop tutorial has no tutorial customer");
    // The camera gets its customer before the callback, because a script started by the callback
    // shows that customer in its first part.
    WaitUntil(customer->SpawnedCondition(), [this, onInitialized] {
        if (TutorialCamera* camera = Camera.Get(); camera && _customer && _customer->FirstCustomer())
            camera->InitializeCustomerCamera(&_customer->FirstCustomer()->object());
        if (onInitialized) onInitialized();
    });
    // Independent of the callback: the script may already be running when the second customer
    // appears.
    WaitUntil(customer->SecondCustomerSpawnedCondition(), [this] {
        if (TutorialCamera* camera = Camera.Get(); camera && _customer && _customer->SecondCustomer())
            camera->InitializeSecondCustomerCamera(&_customer->SecondCustomer()->object());
    });
}

// An unset reference goes into the list as null rather than being left out.
std::vector<ITutorialObjectEventSource*> TutorialShopBehaviour::GetTutorialObjectEventSources() {
    return {_customer.Get(), _itemProducer.Get(), _conveyor.Get(), _grave.Get(), _crematorium.Get()};
}

std::unique_ptr<ITutorialStep> TutorialShopBehaviour::Pointer(engine::SceneObject* target) {
    return std::make_unique<PointerStep>(target, Arrows());
}
std::unique_ptr<ITutorialStep> TutorialShopBehaviour::Show(const char* trigger) {
    return std::make_unique<ShowObjectStep>(Camera.Get(), trigger);
}
std::unique_ptr<ITutorialStep> TutorialShopBehaviour::Delay(float seconds) {
    return std::make_unique<DelayStep>(*this, seconds);
}
std::unique_ptr<ITutorialStep> TutorialShopBehaviour::Wait(std::shared_ptr<const ITutorialStepCondition> condition) {
    return std::make_unique<WaitConditionStep>(*this, std::move(condition));
}
std::unique_ptr<ITutorialStep> TutorialShopBehaviour::Part(Steps steps) {
    return SequenceSteps::Create(*this, std::move(steps));
}

// The pop step completes when its shrink begins, so the second delay runs alongside the shrink
// instead of after it; with an OpenDuration of 1, that shrink lasts 0.5.
std::unique_ptr<ITutorialStep> TutorialShopBehaviour::CreateOpenObjectSequanceSteps(engine::SceneObject* object,
                                                                                    engine::SceneObject* point) {
    return Part(List(Pointer(point), Delay(DelayBeforeOpen), std::make_unique<OpenObjectStep>(object, OpenDuration),
                     Delay(DelayBeforeOpen)));
}

// All five station references must be set before this runs, since each is dereferenced here.
std::unique_ptr<ITutorialStep> TutorialShopBehaviour::GetTutorialSequanceSteps() {
    using P = CameraAnimatorParameters;
    TutorialCustomer& customer = *_customer;
    TutorialItemProducer& producer = *_itemProducer;
    TutorialConveyor& conveyor = *_conveyor;
    TutorialCrematorium& crematorium = *_crematorium;
    TutorialGrave& grave = *_grave;
    const char* showPlayer = P::ShowPlayer.data();

    // Eight parts and two bare steps make the ten entries of the outer sequence. Within a part,
    // Pointer(nullptr) comes after the wait for the player's own action, so the arrows stay up
    // until it is done and are gone while a station or customer works.
    auto script = SequenceSteps::Create(*this, List(
        Part(List(Delay(1.f), Show(P::ShowCustomer.data()), Wait(customer.WaitCondition()))),
        Part(List(Pointer(producer.Point()), Show(P::ShowItemProducer.data()), Delay(2.f), Show(showPlayer),
                  Wait(producer.GaveCondition()))),
        Part(List(CreateOpenObjectSequanceSteps(conveyor.StationObject(), conveyor.InPoint()),
                  Wait(conveyor.InCondition()), Pointer(nullptr), Wait(conveyor.OutAddedCondition()))),
        Part(List(Pointer(conveyor.OutPoint()), Show(P::ShowConveyor.data()), Delay(OpenDuration), Show(showPlayer),
                  Wait(conveyor.OutRemovedCondition()))),
        Part(List(Pointer(customer.Point()), Wait(customer.GotItem()), Pointer(nullptr),
                  Show(P::ShowSecondCustomer.data()), Delay(2.f), Show(showPlayer))),
        Part(List(Wait(customer.CustomerGoToGraveyard()), Show(P::ShowSecondCustomer.data()), Delay(5.f),
                  Show(P::ShowGrave.data()), Pointer(grave.Point()), Delay(2.f), Show(showPlayer),
                  Wait(grave.BuriedFirst()), Pointer(nullptr), Wait(grave.BuriedAll()), Delay(3.f))),
        Part(List(Show(P::ShowCustomer.data()), Pointer(customer.Point()), Delay(3.f), Show(showPlayer),
                  Wait(customer.GaveItem()))),
        Part(List(Pointer(crematorium.InPoint()), Wait(crematorium.InCondition()), Pointer(nullptr),
                  Wait(crematorium.OutAddedCondition()), Pointer(crematorium.OutPoint()),
                  Wait(crematorium.OutRemovedCondition()))),
        Pointer(nullptr),
        std::make_unique<ActionStep>([this] { Send("tutorial_complete"); })));
    // Only an observer: ownership goes to the caller, so Script() is valid just as long as the
    // returned steps are kept.
    _script = script.get();
    return script;
}
