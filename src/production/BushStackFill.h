#pragma once
// A bush grows its items by itself, one at a time, onto the fixed spots of its layout: whenever its
// stack has room it waits the grow duration and then grows one item on the first free spot.
// Characters empty it through a zone that takes from the bush's stack; the next item then grows one
// grow duration after the stack stopped being full.

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class SingleTypeRandomStackableProvider;
class StackPresenter;
class TransformListStackHolder;
namespace engine {
class Fields;
}

class BushStackFill : public engine::Component {
public:
    void OnStart() override;
    void Reflect(engine::Fields& f);
    void Configure(StackPresenter* stack, SingleTypeRandomStackableProvider* provider,
                   TransformListStackHolder* holder, float growDuration);

private:
    engine::Routine GrowLoop();
    void Grow();

    engine::Ref<StackPresenter> _stackPresenter;
    engine::Ref<SingleTypeRandomStackableProvider> _provider;
    engine::Ref<TransformListStackHolder> _stackHolder;
    float _growDuration = 3.f; // seconds per item
};
