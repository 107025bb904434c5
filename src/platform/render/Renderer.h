#pragma once
// Draws a scene's MeshRenderers from a camera pose, lit by its DirectionalLight with soft shadows,
// then this frame's particles and developer lines. Needs a current OpenGL 3.3 core context (the
// Window makes one) for its whole life.
//
// One frame (Draw):
//   gather   walk MeshRenderer::Visible() once: cull against the camera and the light, bucket by
//            shape, sort the blended ones back to front, upload every mesh's record in one buffer
//   shadow   depth from the light into a square map fitted, with room to spare, around the
//            shadowed part of the view; kept from the last frame while the view stays inside it and
//            no caster has moved (characters cast BlobShadow discs instead, so the map holds only
//            what stands still)
//   mask     the opaque world again at half resolution, each pixel's lit fraction from filtered
//            lookups in the shadow map (the costly part of shadows, on a quarter of the pixels)
//   opaque   shape by shape, lit with one read of the mask; floors come last so the depth test
//            rejects their hidden pixels before shading them
//   blended  alpha < 1, back to front, no depth writes
//   particles, lines
//
// Performance rules: a steady frame makes no heap allocation (every list keeps its capacity); draw
// calls do not grow with the number of meshes - at most two per shape and pass, plus two per run
// of one shape among the blended ones (see "Merged copies" in Renderer.cpp); the CPU does
// O(visible renderers) work. Frame times under llvmpipe: bench/render.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "platform/rendermodel/CameraView.h"
#include "platform/rendermodel/DebugLines.h"
#include "platform/render/GlProgram.h"
#include "platform/rendermodel/MeshRenderer.h"
#include "platform/render/Particle.h"

namespace engine {

class DirectionalLight;
class Scene;

struct RenderSettings {
    glm::vec3 clearColor{0.56f, 0.72f, 0.86f};
    // Ambient light from above and from below, blended by how much a surface faces up.
    glm::vec3 ambientSky{0.52f, 0.56f, 0.62f};
    glm::vec3 ambientGround{0.34f, 0.32f, 0.30f};
    // Shadows cover the view up to this far from the camera (world units); further away, none. A
    // shorter distance gives sharper shadows from the same map.
    float shadowDistance = 45.f;
    // Texels along one side of the shadow map; read at construction.
    int shadowMapSize = 2048;
    // Developer lines show through walls (true) or are hidden by what stands in front (false).
    bool linesOnTop = false;
    // Keep the shadow map between frames while nothing it holds has changed (false: draw it every
    // frame, as a check on the keeping or for comparisons).
    bool keepShadowMap = true;
};

struct RenderStats {
    uint32_t meshes = 0;        // drawn in the camera pass
    uint32_t shadowCasters = 0; // in the shadow map (drawn this frame or kept from an earlier one)
    bool shadowMapDrawn = false; // false while the map is kept
    uint32_t blobs = 0;          // characters' disc shadows
    uint32_t culled = 0;        // visible renderers outside the view
    uint32_t drawCalls = 0;
    uint32_t particles = 0;
    uint32_t lines = 0;
};

class Renderer {
public:
    explicit Renderer(const RenderSettings& settings = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws into the framebuffer bound now (the window's, or an off-screen one), covering
    // `framebufferSize` pixels; a zero-sized framebuffer (minimised window) draws nothing. Queued
    // particles and lines are used up.
    void Draw(const Scene& scene, const CameraView& view, glm::ivec2 framebufferSize);

    // This frame's particles; kept until the next Draw.
    void AddParticle(const Particle& particle) { _particles.push_back(particle); }
    void AddParticles(std::span<const Particle> particles) {
        _particles.insert(_particles.end(), particles.begin(), particles.end());
    }

    // This frame's developer lines; kept until the next Draw.
    DebugLines& lines() { return _lines; }
    void DrawLine(const glm::vec3& a, const glm::vec3& b, const glm::vec4& color) { _lines.DrawLine(a, b, color); }

    RenderSettings& settings() { return _settings; }
    const RenderStats& stats() const { return _stats; }

private:
    struct Instance {
        glm::vec4 rows[3];
        glm::vec4 color;
        glm::vec4 stripeColor;
        glm::vec4 stripe;
    };
    struct Blended {
        float depth;
        Primitive primitive;
        Instance instance;
    };
    struct Range {
        uint32_t first = 0;
        uint32_t count = 0;
    };
    // One shape in the mesh buffers, repeated `copies` times (see "Merged copies" in Renderer.cpp).
    struct MeshRange {
        GLsizei indicesPerCopy = 0;
        GLsizei copies = 1;
        size_t indexOffset = 0; // bytes into the index buffer
        GLint baseVertex = 0;
    };
    // The light's box for this frame: an orthographic view that holds the shadowed part of the view.
    struct ShadowFrame {
        bool active = false;
        glm::mat4 view{1.f};
        glm::mat4 viewProjection{1.f};
        glm::vec3 toLight{0.f, 1.f, 0.f};
        glm::vec2 halfSize{1.f}; // half width and height of the box, world units
        float depth = 1.f;       // length of the box along the light, world units
        glm::vec3 centre{0.f};   // of the part of the view it was fitted to, in the light's axes
        glm::vec3 reach{0.f};    // half sizes around `centre` that it holds, in the light's axes
        glm::vec3 direction{0.f};
    };

    void BuildMeshes();
    void BuildShadowMap();
    const DirectionalLight* FindLight(const Scene& scene) const;
    // The light's box for this frame: the kept one while it still holds the shadowed part of the
    // view, else a new one with room to spare.
    ShadowFrame FitShadow(const CameraView& view, float aspect, const DirectionalLight& light);
    void Gather(const Scene& scene, const glm::mat4& viewProjection, const glm::vec3& eye, const ShadowFrame& shadow);
    void GatherBlobs(const Scene& scene, const glm::mat4& viewProjection, const glm::vec3& eye);
    // What the shadow map holds: the box and every caster's shape and pose, as one number.
    uint64_t CasterHash(const ShadowFrame& shadow) const;
    void Upload();
    // Where a program takes the numbers that find a vertex's record.
    struct CopyUniforms {
        GLint first = -1;
        GLint copies = -1;
    };
    // Draws records [first, first + count) as `mesh` with the program in use (bound VAO).
    void DrawCopies(const MeshRange& mesh, const CopyUniforms& u, uint32_t first, uint32_t count);
    void DrawShadowPass(const ShadowFrame& shadow);
    // (Re)makes the mask's framebuffer for a window of `size` pixels; only when the size changes.
    void FitMask(glm::ivec2 size);
    void DrawMaskPass(const glm::mat4& viewProjection, const ShadowFrame& shadow, const DirectionalLight& light);
    void DrawOpaquePass(const glm::mat4& viewProjection, const ShadowFrame& shadow, const DirectionalLight* light);
    void DrawBlendedPass();
    void DrawParticles(const glm::mat4& viewProjection, const CameraView& view);
    void DrawLines(const glm::mat4& viewProjection);
    static void Stream(GLenum target, GLuint buffer, GLsizeiptr& capacity, const void* data, GLsizeiptr bytes);
    // A buffer of vec4 records and the buffer texture shaders read it through.
    static GLuint MakeRecordBuffer(GLuint& texture);

    RenderSettings _settings;
    RenderStats _stats;

    GlProgram _scene, _shadow, _mask, _particle, _line;
    GLuint _meshVao = 0, _meshVbo = 0, _meshIbo = 0;
    GLuint _instanceVbo = 0, _instanceTexture = 0; // Instance records, read as a buffer texture
    GLsizeiptr _instanceCapacity = 0;
    std::array<MeshRange, kPrimitiveCount> _meshes{};
    std::array<float, kPrimitiveCount> _boundingRadius{};

    GLuint _shadowFbo = 0, _shadowTexture = 0;
    int _shadowSize = 0;
    ShadowFrame _keptShadow;     // the box the map was last fitted to
    uint64_t _drawnCasters = 0;  // CasterHash of what the map holds; 0: nothing yet
    GLuint _maskFbo = 0, _maskTexture = 0, _maskDepth = 0;
    glm::ivec2 _maskSize{0}; // texels; half the framebuffer's, rounded up

    GLuint _particleVao = 0, _particleQuads = 0, _particleIbo = 0;
    GLuint _particleVbo = 0, _particleTexture = 0;
    GLsizeiptr _particleCapacity = 0;
    MeshRange _particleMesh;
    GLuint _lineVao = 0, _lineVbo = 0;
    GLsizeiptr _lineCapacity = 0;

    // Per-frame lists, cleared (never freed) each frame.
    std::array<std::vector<Instance>, kPrimitiveCount> _opaque, _casters;
    std::vector<Blended> _blended;
    std::vector<Instance> _upload;
    std::array<Range, kPrimitiveCount> _opaqueRange{}, _casterRange{};
    std::vector<std::pair<Primitive, Range>> _blendedRuns;
    std::vector<Particle> _particles;
    DebugLines _lines;

    // Uniform locations, looked up once.
    struct {
        GLint viewProjection, toLight, lightColor, ambientSky, ambientGround, shadowMask, maskScale, shadowStrength,
            instances;
    } _su{};
    struct {
        GLint viewProjection, shadowMatrix, shadowNormalOffset, shadowMap, shadowTexel, instances;
    } _mu{};
    CopyUniforms _sceneCopies, _shadowCopies, _maskCopies, _particleCopies;
    GLint _shadowViewProjection = -1, _shadowInstances = -1;
    GLint _particleViewProjection = -1, _particleRight = -1, _particleUp = -1, _particleData = -1;
    GLint _lineViewProjection = -1;
};

} // namespace engine
