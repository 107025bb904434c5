#pragma once
// Fuses two kinds of item into one while they sit in a stack: as soon as the stack holds both, the
// topmost of each leaves and is destroyed, and the product appears at the higher of the two and
// flies into the stack (if the stack takes its kind; otherwise it stays where it was made).

#include "platform/data/Template.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "stacks/StackableType.h"

namespace engine {
class Fields;
}
class Stackable;
class StackPresenter;

class StackItemsMerger : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f);

    void Configure(StackPresenter* stack, engine::Template<Stackable> product, StackableType first,
                   StackableType second);

protected:
    virtual void OnMerged(Stackable* /*firstItem*/, Stackable* /*secondItem*/, Stackable* /*newItem*/) {}

    engine::Ref<StackPresenter> _stackPresenter;
    engine::Template<Stackable> _mergedItemTemplate;
    StackableType _firstType = StackableType::Coffin;
    StackableType _secondType = StackableType::DeadBody;

private:
    void OnAdded(Stackable* added);
};

// A coffin made from a body takes the body's urn template.
class CoffinBodyMerger : public StackItemsMerger {
protected:
    void OnMerged(Stackable* firstItem, Stackable* secondItem, Stackable* newItem) override;
};

// A coffin made from a coffin (with a bouquet) keeps that coffin's urn template.
class CoffinBouquetMerger : public StackItemsMerger {
protected:
    void OnMerged(Stackable* firstItem, Stackable* secondItem, Stackable* newItem) override;
};
