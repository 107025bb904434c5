#pragma once
// The low-poly shapes a MeshRenderer names, built once on the CPU (see MeshRenderer.h for their
// sizes). Kept free of OpenGL so that their geometry can be checked without a GPU.
//
// Triangles wind counter-clockwise seen from outside (the right-hand rule gives the outward
// normal). Flat faces have their own vertices, so edges stay crisp; round surfaces share smooth
// normals, so a 12-sided sphere still shades like a ball.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/rendermodel/MeshRenderer.h"

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices; // triangle list
};

MeshData BuildPrimitiveMesh(Primitive primitive);

// Radius of a sphere about the origin that holds the unit shape; culling scales it by the object's
// largest axis.
float PrimitiveBoundingRadius(Primitive primitive);

} // namespace engine
