#pragma once
// A customer as it leaves a cash desk, for tests and benches that start its road there: a copy of
// a customer template with the scene's references, past its start (where it takes bodies), its
// stack then holding exactly `items`. Coffins among them hold a body whose urn is `urn`, when
// given. The caller switches it into its queue state.

#include <functional>
#include <initializer_list>

#include <glm/glm.hpp>

#include "customers/CharacterReferences.h"
#include "customers/Customer.h"
#include "platform/data/Resources.h"
#include "platform/tween/Tweens.h"
#include "stacks/Items.h"
#include "stacks/StackPresenter.h"

namespace gravetest {

inline Customer* ServedCustomer(engine::Resources& resources, CharacterReferences* references, const char* kind,
                                glm::vec3 at, std::initializer_list<const char*> items,
                                const std::function<void()>& step, const char* urn = nullptr) {
    const glm::quat upright(1.f, 0.f, 0.f, 0.f);
    auto* c = engine::Instantiate(resources.LoadTemplate<Customer>(kind), at, upright);
    c->Init(references);
    step(); // its start: the bodies it takes are replaced below
    Extentions::Clear(*c->Stack());
    for (const char* item : items) {
        auto* s = engine::Instantiate(resources.LoadTemplate<Stackable>(item), at, upright);
        if (auto* coffin = dynamic_cast<Coffin*>(s); coffin && urn) coffin->Init(resources.LoadTemplate<Urn>(urn));
        c->Stack()->AddToStack(s);
        engine::Tweens::CompleteAll(s->transform());
    }
    return c;
}

} // namespace gravetest
