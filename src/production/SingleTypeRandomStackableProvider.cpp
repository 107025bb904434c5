/*
 * Draws a template at random, builds an item from it and hands the item out only if its kind
 * equals _type. Each GetStackable call draws anew, so two calls in a row may give different
 * templates.
 */
#include "production/SingleTypeRandomStackableProvider.h"

#include <string>

#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"

void SingleTypeRandomStackableProvider::Reflect(engine::Fields& f) {
    f("_type", _type);
    f("_stackableList", _stackableList);
}

engine::Template<Stackable> SingleTypeRandomStackableProvider::GetStackable() {
    if (_stackableList.empty())
        throw engine::InvalidOperationException("stackable provider '" + Describe() + "' has no templates");
    const int32_t count = static_cast<int32_t>(_stackableList.size());
    // The upper end must stay out of the draw: with three templates the valid indexes are 0 to 2.
    return _stackableList[static_cast<size_t>(engine::Random::Shared().Range(0, count))];
}

Stackable* SingleTypeRandomStackableProvider::InstantiateStackable() {
    // Drawn once and kept, so that the error below names the very template that was copied.
    const engine::Template<Stackable> look = GetStackable();
    Stackable* item = engine::Instantiate(look, &object());
    if (item->Type() != _type) {
        // The kind is turned into text before the item is destroyed, since it cannot be asked
        // afterwards.
        const std::string kind(ToString(item->Type()));
        scene().DestroyImmediate(&item->object());
        throw engine::InvalidOperationException("template '" + look.name() + "' makes " + kind + ", but '" +
                                                Describe() + "' provides " + std::string(ToString(_type)));
    }
    return item;
}
