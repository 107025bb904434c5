/*
 * Texture offsets live in a short list searched by slot name; a slot not in the list reads as zero
 * and gets its entry on the first write.
 */
#include "platform/anim/Material.h"

#include "platform/data/Fields.h"

namespace engine {

void Material::Slot::Reflect(Fields& f) {
    f("name", name);
    f("offset", offset);
}

void Material::Reflect(Fields& f) {
    f("_mainTexture", _mainTexture);
    f("_color", _color);
    f("_mainTextureScale", _mainTextureScale);
    f("_slots", _slots);
}

glm::vec2 Material::GetTextureOffset(std::string_view slot) const {
    for (const Slot& s : _slots)
        if (s.name == slot) return s.offset;
    return glm::vec2(0.f);
}

void Material::SetTextureOffset(std::string_view slot, glm::vec2 offset) {
    // Overwriting a match in place means an offset written every frame does not grow the list.
    for (Slot& s : _slots)
        if (s.name == slot) {
            s.offset = offset;
            return;
        }
    _slots.push_back({std::string(slot), offset});
}

} // namespace engine
