#pragma once
// GLSL 3.30 sources of the renderer's programs (Shaders.cpp), kept apart so the C++ reads as the
// frame's plan and the shaders read as the look.

namespace engine::shaders {

// Instanced primitives, lit by the sun (shadowed as the mask says) and hemisphere ambient.
extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
// The shadow mask: the lit fraction of each pixel from filtered shadow-map lookups, drawn with the
// scene's vertex shader at half resolution.
extern const char* const kMaskFragment;
// Depth only, from the light.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// Camera-facing soft discs.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// Coloured lines of the developer overlay.
extern const char* const kLineVertex;
extern const char* const kLineFragment;

} // namespace engine::shaders
