#pragma once
// Draws one primitive shape on its object: the look of every station, item and character body.
//
// The shape is a unit primitive, centred on the object's origin and sized by its Transform scale,
// with the same dimensions a standard engine gives its built-in shapes, so sizes copied from a level
// mean the same thing here:
//   Box       1 x 1 x 1
//   Sphere    diameter 1
//   Cylinder  diameter 1, height 2 (along y)
//   Capsule   diameter 1, height 2 (along y), round ends
//   Cone      base diameter 1 at y = -0.5, apex at y = +0.5
//   Plane     10 x 10 in x and z, facing +y, seen from above only
// and the richer shapes the models are composed from, each within the unit box (x, y, z in
// [-0.5, 0.5]); flat outlines lie in x-z and are extruded along y:
//   RoundedBox  a box with bevelled edges (crates, counters, bodies, rounded furniture)
//   Vase        a lathe: foot, belly, neck and lip (urns, pots)
//   Dome        the upper half of a sphere, its flat side at y = -0.5 (heads, bushes, blossoms)
//   Arrow       pointing along +z (what goes in and comes out of a station)
//   Star        five points, one toward +z (the mark of an upgraded kind)
//   Coffin      the six-sided lid outline, wide shoulders toward +z
//   Arch        a slab with a round end toward +z (tombstones, doors' tops)
//   Frame       a square outline one tenth wide (a pad's rim)
//
// Visible while the component is enabled and its object is active in the hierarchy. A colour with
// alpha below 1 is drawn blended after the opaque world and casts no shadow.
//
// The optional "stripes" texture is a procedural pattern (no image file): bands alternating between
// the colour and the stripe colour. The band coordinate is (u * scale.x + offset.x) +
// (v * scale.y + offset.y), one band pair per unit, so a scale of (0, 4) gives four pairs across the
// face's v and scrolling offset.y moves them; this is how conveyor belts show motion. On a Plane and
// on a Box's top face, u runs along +x and v along +z.
//
// Enabled renderers register in a list the renderer walks, so drawing never searches the scene.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/data/EnumNames.h"
#include "platform/anim/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {

enum class Primitive : int32_t {
    Box = 0, Cylinder = 1, Sphere = 2, Capsule = 3, Cone = 4, Plane = 5,
    RoundedBox = 6, Vase = 7, Dome = 8, Arrow = 9, Star = 10, Coffin = 11, Arch = 12, Frame = 13
};
inline constexpr int kPrimitiveCount = 14;

enum class MeshTexture : int32_t { None = 0, Stripes = 1 };

// "Box", "Cylinder", ...: the name level data uses.
const char* PrimitiveName(Primitive primitive);

class MeshRenderer : public Component {
public:
    ~MeshRenderer() override;

    Primitive primitive() const { return _primitive; }
    void SetPrimitive(Primitive primitive) { _primitive = primitive; }
    // RGBA, each in [0, 1]; not premultiplied.
    const glm::vec4& color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    bool castShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }

    MeshTexture texture() const { return _texture; }
    void SetTexture(MeshTexture texture) { _texture = texture; }
    const glm::vec4& stripeColor() const { return _stripeColor; }
    void SetStripeColor(const glm::vec4& color) { _stripeColor = color; }
    // Added to the texture coordinates. A Material on the same object adds its main texture offset,
    // which is what belts scroll every frame.
    glm::vec2 textureOffset() const { return _material ? _textureOffset + _material->mainTextureOffset() : _textureOffset; }
    void SetTextureOffset(const glm::vec2& offset) { _textureOffset = offset; }
    // Band pairs per unit of u and v (see above).
    const glm::vec2& textureScale() const { return _textureScale; }
    void SetTextureScale(const glm::vec2& scale) { _textureScale = scale; }

    // Every field by its data name, for the level loader (any callable taking (name, field&)).
    template <class F> void Reflect(F& f) {
        f("_primitive", _primitive);
        f("_color", _color);
        f("_castShadows", _castShadows);
        f("_texture", _texture);
        f("_stripeColor", _stripeColor);
        f("_textureOffset", _textureOffset);
        f("_textureScale", _textureScale);
    }

    // The current world's renderers that are enabled on active objects, in no particular order.
    static const std::vector<MeshRenderer*>& Visible();

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    // In the world's list (swap-and-pop removal keeps listing O(1); the renderer sorts by shape
    // anyway). The list is remembered, so leaving needs no scene.
    static constexpr size_t kNotListed = static_cast<size_t>(-1);
    std::vector<MeshRenderer*>* _list = nullptr;

    Primitive _primitive = Primitive::Box;
    glm::vec4 _color{1.f, 1.f, 1.f, 1.f};
    bool _castShadows = true;
    MeshTexture _texture = MeshTexture::None;
    glm::vec4 _stripeColor{0.1f, 0.1f, 0.1f, 1.f};
    glm::vec2 _textureOffset{0.f};
    glm::vec2 _textureScale{0.f, 4.f};
    size_t _listIndex = kNotListed;
    Ref<Material> _material; // found at wake
};

// Level data names shapes and textures ("Box", "Stripes"). Files written against a standard engine
// call the box a cube; the alias comes after "Box" so that saving writes "Box".
template <> struct EnumNames<Primitive> {
    static constexpr EnumEntry entries[] = {{"Box", Primitive::Box},         {"Cube", Primitive::Box},
                                            {"Cylinder", Primitive::Cylinder}, {"Sphere", Primitive::Sphere},
                                            {"Capsule", Primitive::Capsule}, {"Cone", Primitive::Cone},
                                            {"Plane", Primitive::Plane}, {"RoundedBox", Primitive::RoundedBox},
                                            {"Vase", Primitive::Vase},       {"Dome", Primitive::Dome},
                                            {"Arrow", Primitive::Arrow},     {"Star", Primitive::Star},
                                            {"Coffin", Primitive::Coffin},   {"Arch", Primitive::Arch},
                                            {"Frame", Primitive::Frame}};
};
template <> struct EnumNames<MeshTexture> {
    static constexpr EnumEntry entries[] = {{"None", MeshTexture::None}, {"Stripes", MeshTexture::Stripes}};
};

} // namespace engine
