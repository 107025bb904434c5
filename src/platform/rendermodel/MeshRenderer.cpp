/*
 * Keeps a list per world of the enabled renderers, each remembering its own index so that it can
 * leave without a search.
 */
#include "platform/rendermodel/MeshRenderer.h"

#include "platform/base/WorldContext.h"
#include "platform/scene/Scene.h"

namespace engine {

const char* PrimitiveName(Primitive primitive) {
    // The first match wins, so a box gives "Box" and not its alias "Cube".
    for (const EnumEntry& e : EnumNames<Primitive>::entries)
        if (e.value == static_cast<int32_t>(primitive)) return e.name.data(); // literals: terminated
    return "?";
}

namespace {
struct VisibleList {
    std::vector<MeshRenderer*> renderers;
};
} // namespace

const std::vector<MeshRenderer*>& MeshRenderer::Visible() {
    return WorldContext::Current().Get<VisibleList>().renderers;
}

MeshRenderer::~MeshRenderer() {
    // A component torn down without OnDisable (a scene dropped wholesale) must not stay listed.
    Unlist();
}

void MeshRenderer::OnWake() { _material = GetComponent<Material>(); }

void MeshRenderer::OnEnable() {
    // A second entry would overwrite the remembered index, and the first could then no longer be
    // removed.
    if (_listIndex != kNotListed) return;
    _list = &scene().context().Get<VisibleList>().renderers;
    _listIndex = _list->size();
    _list->push_back(this);
}

void MeshRenderer::OnDisable() { Unlist(); }

void MeshRenderer::Unlist() {
    if (_listIndex == kNotListed) return;
    MeshRenderer* last = _list->back();
    (*_list)[_listIndex] = last;
    // If this renderer is itself the last entry, this writes back its own index, so the reset to
    // kNotListed has to come afterwards.
    last->_listIndex = _listIndex;
    _list->pop_back();
    _listIndex = kNotListed;
    _list = nullptr;
}

} // namespace engine
