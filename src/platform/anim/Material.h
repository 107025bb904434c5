#pragma once
// The surface look of the mesh on this object that game code may change at run time: tint and
// texture offsets (a belt scrolls its texture by moving the offset every frame). The renderer
// reads it; a mesh without one is drawn with its authored look.
//
// Texture slots are named as in the level data; "_MainTex" is the main texture's slot, the one
// mainTextureOffset() reads. Other names are kept on first set, so data can add slots freely.

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {

class Fields;

class Material : public Component {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";

    // Name of the generated texture (or sprite) drawn on the mesh.
    const std::string& mainTexture() const { return _mainTexture; }
    void SetMainTexture(std::string name) { _mainTexture = std::move(name); }

    // Linear RGBA, each in [0, 1].
    const glm::vec4& color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }

    // Texture coordinates added before sampling, in texture widths (1 = one whole repeat).
    glm::vec2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(glm::vec2 offset) { SetTextureOffset(kMainTexture, offset); }
    glm::vec2 GetTextureOffset(std::string_view slot) const;
    void SetTextureOffset(std::string_view slot, glm::vec2 offset);

    // Repeats of the texture across the mesh.
    glm::vec2 mainTextureScale() const { return _mainTextureScale; }
    void SetMainTextureScale(glm::vec2 scale) { _mainTextureScale = scale; }

    void Reflect(Fields& f);

private:
    struct Slot {
        std::string name;
        glm::vec2 offset{0.f};

        void Reflect(Fields& f);
    };

    std::string _mainTexture;
    glm::vec4 _color{1.f};
    glm::vec2 _mainTextureScale{1.f};
    std::vector<Slot> _slots;
};

} // namespace engine
