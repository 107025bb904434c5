#include "platform/ui/Group.h"

#include <algorithm>

#include "platform/data/Fields.h"
#include "platform/scene/SceneObject.h"

namespace engine::ui {

namespace {
// Calls fn on every enabled Group from `object` up to the root.
template <class Fn> void ForGroupsAbove(const SceneObject& object, Fn&& fn) {
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const auto& c : o->components())
            if (const auto* g = dynamic_cast<const Group*>(c.get()); g && g->enabled()) fn(*g);
}
} // namespace

void Group::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.f, 1.f); }

void Group::Reflect(Fields& f) {
    f("_alpha", _alpha);
    f("_interactable", _interactable);
    f("_blocksRaycasts", _blocksRaycasts);
    SetAlpha(_alpha); // alphas multiply down the branch: one out of range would spoil every child
}

float Group::AlphaAt(const SceneObject& object) {
    float a = 1.f;
    ForGroupsAbove(object, [&a](const Group& g) { a *= g.alpha(); });
    return a;
}

bool Group::InteractableAt(const SceneObject& object) {
    bool ok = true;
    ForGroupsAbove(object, [&ok](const Group& g) { ok = ok && g.interactable(); });
    return ok;
}

bool Group::BlocksRaycastsAt(const SceneObject& object) {
    bool ok = true;
    ForGroupsAbove(object, [&ok](const Group& g) { ok = ok && g.blocksRaycasts(); });
    return ok;
}

} // namespace engine::ui
