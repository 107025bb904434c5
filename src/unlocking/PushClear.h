#pragma once
// A station bought where a character stands would be built around it: its solid colliders grow
// from nothing over the character, and physics alone cannot get a body out of a box it is fully
// inside. So when a station is made, every dynamic body whose colliders overlap the station's solid
// colliders (at their full size) is moved out along the shortest way on the floor (x or z), with a
// small gap. Kinematic bodies and bodies inside the station itself are left alone.

namespace engine {
class SceneObject;
}

// The gap left between a pushed body and the station's side.
inline constexpr float kPushClearGap = 0.05f;

// Call while the station has its full size (before its growth animation shrinks it). Scans the
// scene's bodies once; meant for the moment of building, not for every frame.
void PushCharactersClear(const engine::SceneObject& station);
