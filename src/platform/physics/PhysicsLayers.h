#pragma once
// Named physics layers and the layer collision matrix: the project settings that decide which
// colliders meet. One table per process, like the project's settings file it is loaded from; a
// SceneObject's layer() is an index into it.
//
// Defaults, before anything is loaded: layer 0 is "Default", the other 31 are unnamed, and every
// pair of layers collides. Changing the matrix at run time is allowed (the physics world re-filters
// its pairs on the next step) but is meant for loading, not for every frame.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class PhysicsLayers {
public:
    static constexpr int kCount = 32;

    // Index of the layer called `name`, or -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    // Name of `layer`; empty for an unnamed layer or one out of [0, 32).
    static const std::string& LayerToName(int layer);
    // Names (or renames) a layer; throws ArgumentOutOfRangeException("layer") outside [0, 32).
    static void SetLayerName(int layer, std::string name);

    // Symmetric: SetCollides(a, b, x) also sets (b, a). Throws for layers out of [0, 32).
    static void SetCollides(int a, int b, bool collides);
    // False for any layer out of [0, 32), so a bad index never meets anything.
    static bool Collides(int a, int b);
    // Bit i set: `layer` meets layer i.
    static uint32_t CollisionMask(int layer);

    // Back to the defaults above.
    static void Reset();

    // Replaces the table with a project-settings document:
    //   { "layers": ["Default", "Trigger", ...],            index = position; "" leaves a slot unnamed
    //     "collisions": [["Trigger", "Trigger", false], ...] }   pairs not listed collide
    // `source` names the document in errors. Throws std::runtime_error naming the source and the
    // offending field; on error the table is left as it was.
    static void Load(const nlohmann::json& settings, const std::string& source);
    // Reads and loads a project-settings file; errors name the file.
    static void LoadFile(const std::string& path);

    // Bumped by every change; the physics world compares it to notice a new matrix.
    static uint64_t Revision();
};

} // namespace engine
