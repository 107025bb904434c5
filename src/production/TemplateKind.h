#pragma once
// The kind of item a template makes. An item's kind is fixed by its class, so the only way to ask a
// template is to build it: the copy is made under a held (inactive) parent, so none of it wakes,
// ticks or is found by FindAll, and it is removed again at once. Callers ask once and keep the
// answer.

#include "platform/data/Template.h"
#include "stacks/Stackable.h"

namespace production {
// InvalidOperationException for an empty template.
StackableType KindOf(const engine::Template<Stackable>& tpl);
} // namespace production
