#pragma once
// A character's shadow: a soft dark disc on the ground under its object, drawn by the renderer in
// place of the shadows its parts would cast. Characters walk all the time, and a mesh that moves
// makes the renderer draw the light's whole shadow map again; with their shadows as discs, the map
// holds only what stands still (stations, walls, trees) and is kept from frame to frame.
//
// At start it switches off shadow casting on every renderer on its object and below (the figure's
// parts); the object's origin is where its feet stand.

#include <vector>

#include "platform/base/WorldList.h"
#include "platform/scene/Component.h"

namespace engine {

class BlobShadow : public Component {
public:
    // World units across the disc's half, and how dark its middle is (0..1).
    float radius() const { return _radius; }
    float strength() const { return _strength; }

    // The current world's enabled blobs on active objects.
    static const std::vector<BlobShadow*>& Enabled() { return WorldList<BlobShadow>::Current(); }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class F> void Reflect(F& f) {
        f("_radius", _radius);
        f("_strength", _strength);
    }

private:
    WorldList<BlobShadow>::Entry _enabled;
    float _radius = 0.5f;
    float _strength = 0.4f;
};

} // namespace engine
