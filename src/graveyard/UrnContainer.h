#pragma once
// The urn storage. Its saved counter follows the stack while it grows and is never lowered when an
// urn leaves: it is the most urns the storage has held, and that many are made again in an empty
// storage at the next start. A storage that starts with urns in it makes none.
//
// Enabled after its stack has woken: in level data it sits after the stack on the same object.

#include "platform/data/Template.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class IntProgress;
class Stackable;
class StackPresenter;
class Urn;
namespace engine {
class Fields;
}

class UrnContainer : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);
    void Configure(StackPresenter* stackPresenter, IntProgress* urnProgress, engine::Template<Urn> urnPrefab);

private:
    void OnAdded(Stackable* item);

    engine::Ref<StackPresenter> _stackPresenter;
    IntProgress* _urnProgress = nullptr;
    engine::Template<Urn> _urnPrefab;
    engine::Ref<StackPresenter> _listening;
};
