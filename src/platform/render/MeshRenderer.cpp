#include "platform/render/MeshRenderer.h"

namespace engine {

const char* PrimitiveName(Primitive primitive) {
    // The first match wins, so Box gives "Box" and not its alias "Cube".
    for (const EnumEntry& e : EnumNames<Primitive>::entries)
        if (e.value == static_cast<int32_t>(primitive)) return e.name.data(); // literals: terminated
    return "?";
}

MeshRenderer::~MeshRenderer() {
    // A component torn down without OnDisable (a scene dropped wholesale) must not stay listed.
    Unlist();
}

void MeshRenderer::OnWake() { _material = GetComponent<Material>(); }

void MeshRenderer::OnEnable() {
    if (_listIndex != kNotListed) return;
    _listIndex = s_visible.size();
    s_visible.push_back(this);
}

void MeshRenderer::OnDisable() { Unlist(); }

void MeshRenderer::Unlist() {
    if (_listIndex == kNotListed) return;
    MeshRenderer* last = s_visible.back();
    s_visible[_listIndex] = last;
    last->_listIndex = _listIndex;
    s_visible.pop_back();
    _listIndex = kNotListed;
}

} // namespace engine
