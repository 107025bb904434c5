#include "platform/anim/Material.h"

namespace engine {

glm::vec2 Material::GetTextureOffset(std::string_view slot) const {
    for (const Slot& s : _slots)
        if (s.name == slot) return s.offset;
    return glm::vec2(0.f);
}

void Material::SetTextureOffset(std::string_view slot, glm::vec2 offset) {
    for (Slot& s : _slots)
        if (s.name == slot) {
            s.offset = offset;
            return;
        }
    _slots.push_back({std::string(slot), offset});
}

} // namespace engine
