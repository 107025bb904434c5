/*
 * Supplies product templates: a fixed one whose kind is worked out on first use, or the urn
 * template read from the coffin handed in.
 */
#include "production/StackableTransformation.h"

#include "platform/base/Errors.h"
#include "platform/data/Fields.h"
#include "production/TemplateKind.h"
#include "stacks/Items.h"

void FixedTransformation::Reflect(engine::Fields& f) {
    f("_stackable", _stackable);
    _type.reset();
}

StackableType FixedTransformation::Type() const {
    if (!_type) _type = production::KindOf(_stackable);
    return *_type;
}

engine::Template<Stackable> DeadBodyTransformation::Transform(Stackable* removedItem) {
    // A null item fails the cast too and is refused with the same exception.
    auto* coffin = dynamic_cast<Coffin*>(removedItem);
    if (!coffin) throw engine::InvalidOperationException("Invalid parameter");
    return coffin->UrnTemplate();
}
