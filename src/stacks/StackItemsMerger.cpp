/*
 * Watches a stack and, once it can give up one item of each of two kinds, replaces the pair with a
 * single product. An addition to the stack triggers OnAdded, which takes both items out, creates
 * the product and lets OnMerged pass data on before the product is offered to the stack. The two
 * subclasses use that hook to hand the urn template to the new coffin.
 */
#include "stacks/StackItemsMerger.h"

#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "stacks/Items.h"
#include "stacks/StackPresenter.h"

void StackItemsMerger::Configure(StackPresenter* stack, engine::Template<Stackable> product, StackableType first,
                                 StackableType second) {
    // Stores the stack without subscribing to it; listening begins in OnEnable, so this belongs
    // before the merger is enabled.
    _stackPresenter = stack;
    _mergedItemTemplate = product;
    _firstType = first;
    _secondType = second;
}

void StackItemsMerger::Reflect(engine::Fields& f) {
    f("_stackPresenter", _stackPresenter);
    f("_mergedItemTemplate", _mergedItemTemplate);
    f("_firstType", _firstType);
    f("_secondType", _secondType);
}

void StackItemsMerger::OnEnable() {
    if (_stackPresenter) _stackPresenter->Added.Subscribe(this, &StackItemsMerger::OnAdded);
}

void StackItemsMerger::OnDisable() {
    if (_stackPresenter) _stackPresenter->Added.Unsubscribe(this, &StackItemsMerger::OnAdded);
}

void StackItemsMerger::OnAdded(Stackable*) {
    StackPresenter& stack = *_stackPresenter;
    // Both kinds are checked before either is removed, so a lone item stays in the stack.
    if (!stack.CanRemoveFromStack(_firstType) || !stack.CanRemoveFromStack(_secondType)) return;
    Stackable* first = stack.RemoveFromStack(_firstType);
    Stackable* second = stack.RemoveFromStack(_secondType);

    const glm::vec3 firstPosition = first->transform().position();
    const glm::vec3 secondPosition = second->transform().position();
    const glm::quat rotation = first->transform().rotation();
    engine::Destroy(&first->object());
    engine::Destroy(&second->object());

    // The product appears where the higher of the two items was; at equal heights the first one's
    // position is used.
    const glm::vec3 at = secondPosition.y > firstPosition.y ? secondPosition : firstPosition;
    Stackable* product = engine::Instantiate(_mergedItemTemplate, at, rotation);
    OnMerged(first, second, product);
    if (product && stack.CanAddToStack(product->Type())) stack.AddToStack(product);
}

void CoffinBodyMerger::OnMerged(Stackable* firstItem, Stackable* secondItem, Stackable* newItem) {
    auto* coffin = dynamic_cast<Coffin*>(newItem);
    if (!coffin) return;
    // Both consumed items are tested, so the order in which the two kinds are configured does not
    // matter.
    for (Stackable* consumed : {firstItem, secondItem})
        if (auto* body = dynamic_cast<DeadBody*>(consumed)) coffin->Init(body->UrnTemplate());
}

void CoffinBouquetMerger::OnMerged(Stackable* firstItem, Stackable* secondItem, Stackable* newItem) {
    // A FlowerCoffin passes this cast too, since it derives from Coffin; a null product fails it
    // and is left alone.
    auto* coffin = dynamic_cast<Coffin*>(newItem);
    if (!coffin) return;
    for (Stackable* consumed : {firstItem, secondItem})
        if (auto* old = dynamic_cast<Coffin*>(consumed)) coffin->Init(old->UrnTemplate());
}
