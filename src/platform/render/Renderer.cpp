// Start-up and the CPU half of a frame: finding what to draw. Where the light's box goes and
// when the shadow map is kept are in RendererShadow.cpp, the GPU passes in RendererPasses.cpp.
//
// Merged copies. Mesa's software rasteriser runs an instanced draw one instance at a time through
// its whole vertex pipeline, so 600 boxes drawn as 600 instances cost 600 small pipeline runs per
// pass (bench/render: 3,000 meshes went from 42 to 29 ms a frame without them). Instead each shape sits in the mesh buffer many times over
// ("copies", up to 256), every vertex tagged with its copy number, and per-mesh data lives in a
// buffer texture of records. A draw of N meshes is one draw of N / copies instances of the merged
// shape plus one plain draw of the remainder; the vertex shader finds its record at
// first + instance * copies + copy. A GPU does not mind either way.
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/rendermodel/BlobShadow.h"
#include "platform/rendermodel/DirectionalLight.h"
#include "platform/rendermodel/PrimitiveMesh.h"
#include "platform/render/RenderError.h"
#include "platform/render/Shaders.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

// Copies of a shape in one merged draw; the indices are 16-bit, so fewer for larger shapes.
constexpr int kMaxCopies = 256;
// Three matrix rows, colour, stripe colour and stripe offset with scale make the six; Upload
// asserts that the struct still has this size.
constexpr size_t kInstanceVec4s = 6; // keep in step with Instance and the shaders

// glm stores columns, so m[c][r] is column c, row r, and a row has to be gathered across all four
// columns.
glm::vec4 Row(const glm::mat4& m, int i) { return {m[0][i], m[1][i], m[2][i], m[3][i]}; }

// Six view planes with normals pointing inwards, so a point p is inside a plane when dot(normal,
// p) + w is not negative.
struct Frustum {
    glm::vec4 planes[6];

    explicit Frustum(const glm::mat4& vp) {
        const glm::vec4 r0 = Row(vp, 0), r1 = Row(vp, 1), r2 = Row(vp, 2), r3 = Row(vp, 3);
        // A point is in view when -w <= x <= w in clip space, and likewise for y and z. Each
        // inequality is linear in the point, so a sum or difference of two matrix rows is already
        // a plane: r3 + r0 is x >= -w, r3 - r0 is x <= w. Using r3 + r2 for the near plane assumes
        // OpenGL's -w..w depth range.
        const glm::vec4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
        // Dividing all four terms by the normal's length turns the plane equation into a distance
        // in world units, which Holds compares with a radius.
        for (int i = 0; i < 6; ++i) planes[i] = raw[i] / glm::length(glm::vec3(raw[i]));
    }
    // Conservative: a sphere is dropped only when it lies wholly behind one plane. A centre 0.5
    // behind with radius 1 is kept, since -0.5 is not below -1. A sphere just outside a corner may
    // pass too, which costs a draw but loses nothing visible.
    bool Holds(const glm::vec3& centre, float radius) const {
        for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
        return true;
    }
};

} // namespace

// Needs a current OpenGL context, since everything here creates GL objects. The programs come
// first because the uniform lookups read them.
Renderer::Renderer(const RenderSettings& settings) : _settings(settings) {
    // epoxy reports ten times the major version plus the minor, so 3.2 arrives as 32 and is
    // refused. Checking before any shader is compiled makes an old context fail with this message
    // instead of a GLSL error.
    if (epoxy_gl_version() < 33)
        throw RenderError("the renderer needs OpenGL 3.3; this context offers " +
                          std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10));
    _scene = GlProgram("scene", shaders::kSceneVertex, shaders::kSceneFragment);
    _shadow = GlProgram("shadow", shaders::kShadowVertex, shaders::kShadowFragment);
    // The mask pass runs the scene's vertex shader with its own fragment shader, so both read the
    // same instance records in the same way.
    _mask = GlProgram("shadow mask", shaders::kSceneVertex, shaders::kMaskFragment);
    _particle = GlProgram("particle", shaders::kParticleVertex, shaders::kParticleFragment);
    _line = GlProgram("line", shaders::kLineVertex, shaders::kLineFragment);

    // A uniform location belongs to one linked program, so a name shared by several programs is
    // looked up in each and kept separately.
    _su.viewProjection = _scene.Uniform("uViewProjection");
    _su.toLight = _scene.Uniform("uToLight");
    _su.lightColor = _scene.Uniform("uLightColor");
    _su.ambientSky = _scene.Uniform("uAmbientSky");
    _su.ambientGround = _scene.Uniform("uAmbientGround");
    _su.shadowMask = _scene.Uniform("uShadowMask");
    _su.maskScale = _scene.Uniform("uMaskScale");
    _su.shadowStrength = _scene.Uniform("uShadowStrength");
    _su.instances = _scene.Uniform("uInstances");
    _sceneCopies = {_scene.Uniform("uFirst"), _scene.Uniform("uCopies")};
    _mu.viewProjection = _mask.Uniform("uViewProjection");
    _mu.shadowMatrix = _mask.Uniform("uShadowMatrix");
    _mu.shadowNormalOffset = _mask.Uniform("uShadowNormalOffset");
    _mu.shadowMap = _mask.Uniform("uShadowMap");
    _mu.shadowTexel = _mask.Uniform("uShadowTexel");
    _mu.instances = _mask.Uniform("uInstances");
    _maskCopies = {_mask.Uniform("uFirst"), _mask.Uniform("uCopies")};
    _shadowViewProjection = _shadow.Uniform("uLightViewProjection");
    _shadowInstances = _shadow.Uniform("uInstances");
    _shadowCopies = {_shadow.Uniform("uFirst"), _shadow.Uniform("uCopies")};
    _particleViewProjection = _particle.Uniform("uViewProjection");
    _particleRight = _particle.Uniform("uCameraRight");
    _particleUp = _particle.Uniform("uCameraUp");
    _particleData = _particle.Uniform("uParticles");
    _particleCopies = {_particle.Uniform("uFirst"), _particle.Uniform("uCopies")};
    _lineViewProjection = _line.Uniform("uViewProjection");

    BuildMeshes();
    BuildShadowMap();

    // Particles: merged copies of a quad (corner xy, copy number), records in a buffer texture.
    static_assert(sizeof(Particle) == 8 * sizeof(float), "a particle record is two vec4s");
    std::vector<float> quads;
    std::vector<uint16_t> quadIndices;
    // 256 copies of four corners make 1,024 vertices, so the highest index is 1,023 and fits 16
    // bits.
    for (int copy = 0; copy < kMaxCopies; ++copy) {
        // Bit 0 of the corner picks x and bit 1 picks y: corners 0 to 3 are (-1,-1), (1,-1),
        // (-1,1) and (1,1).
        for (int corner = 0; corner < 4; ++corner)
            quads.insert(quads.end(), {(corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, static_cast<float>(copy)});
        const auto b = static_cast<uint16_t>(copy * 4);
        // Triangles 0-1-2 and 2-1-3 share a diagonal and wind the same way.
        quadIndices.insert(quadIndices.end(), {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 2), uint16_t(b + 1),
                                               uint16_t(b + 3)});
    }
    // Six indices a copy, starting at index 0 and vertex 0 because the quads have buffers of their
    // own.
    _particleMesh = {6, kMaxCopies, 0, 0};
    glGenVertexArrays(1, &_particleVao);
    glBindVertexArray(_particleVao);
    glGenBuffers(1, &_particleQuads);
    glBindBuffer(GL_ARRAY_BUFFER, _particleQuads);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(float)), quads.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &_particleIbo);
    // The element buffer binding is part of the vertex array's state, so this must happen while
    // _particleVao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _particleIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadIndices.size() * sizeof(uint16_t)),
                 quadIndices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, 3 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
    _particleVbo = MakeRecordBuffer(_particleTexture);

    // Only the layout is set here. The attributes refer to the buffer object, not to its present
    // store, so line vertices can be uploaded later without setting them again.
    glGenVertexArrays(1, &_lineVao);
    glGenBuffers(1, &_lineVbo);
    glBindVertexArray(_lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, _lineVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DebugVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(DebugVertex),
                          reinterpret_cast<void*>(offsetof(DebugVertex, color)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// The context must still be current. glDelete* ignores the name 0, so mask objects that FitMask
// never created need no test.
Renderer::~Renderer() {
    glDeleteVertexArrays(1, &_meshVao);
    glDeleteVertexArrays(1, &_particleVao);
    glDeleteVertexArrays(1, &_lineVao);
    const GLuint buffers[] = {_meshVbo, _meshIbo, _instanceVbo, _particleQuads, _particleIbo, _particleVbo, _lineVbo};
    // The counts here and for the textures below are written by hand and must follow the length of
    // their arrays.
    glDeleteBuffers(7, buffers);
    const GLuint textures[] = {_instanceTexture, _particleTexture};
    glDeleteTextures(2, textures);
    glDeleteFramebuffers(1, &_shadowFbo);
    glDeleteTextures(1, &_shadowTexture);
    glDeleteFramebuffers(1, &_maskFbo);
    glDeleteTextures(1, &_maskTexture);
    glDeleteRenderbuffers(1, &_maskDepth);
}

// Packs every primitive into one vertex buffer and one index buffer, each shape repeated as often
// as its indices allow, and records where it lies for DrawCopies. Changing shape between draws
// then needs no new vertex array.
void Renderer::BuildMeshes() {
    // Vertex: position, normal, uv, copy number.
    std::vector<float> vertices;
    std::vector<uint16_t> indices;
    for (int k = 0; k < kPrimitiveCount; ++k) {
        const MeshData mesh = BuildPrimitiveMesh(static_cast<Primitive>(k));
        // A shape of 24 vertices reaches the cap of 256 copies; one of 1,000 gets 65, with 64,999
        // as its highest index. A shape must have between 1 and 65,536 vertices: this line divides
        // by the vertex count and DrawCopies divides by the copies.
        const int copies = std::min<int>(kMaxCopies, 65536 / static_cast<int>(mesh.vertices.size()));
        // Nine floats make a vertex, so this counts the vertices of the shapes before this one. It
        // has to be read before the shape's own are appended. GL adds it to each index after
        // fetching it, so the 16-bit limit applies to one shape, not to the whole buffer.
        _meshes[k].baseVertex = static_cast<GLint>(vertices.size() / 9);
        _meshes[k].indexOffset = indices.size() * sizeof(uint16_t);
        _meshes[k].indicesPerCopy = static_cast<GLsizei>(mesh.indices.size());
        _meshes[k].copies = copies;
        _boundingRadius[k] = PrimitiveBoundingRadius(static_cast<Primitive>(k));
        for (int copy = 0; copy < copies; ++copy) {
            for (const MeshVertex& v : mesh.vertices)
                vertices.insert(vertices.end(), {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y,
                                                 v.normal.z, v.uv.x, v.uv.y, static_cast<float>(copy)});
            // Indices stay relative to the shape's first vertex: with 24 vertices, index 5 of the
            // second copy becomes 29.
            const size_t offset = static_cast<size_t>(copy) * mesh.vertices.size();
            for (uint16_t i : mesh.indices) indices.push_back(static_cast<uint16_t>(offset + i));
        }
    }

    glGenVertexArrays(1, &_meshVao);
    glBindVertexArray(_meshVao);
    glGenBuffers(1, &_meshVbo);
    glBindBuffer(GL_ARRAY_BUFFER, _meshVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &_meshIbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _meshIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    // `offset` counts floats within the nine of a vertex: position at 0, normal at 3, uv at 6,
    // copy number at 8.
    const auto attrib = [](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, 9 * sizeof(float),
                              reinterpret_cast<void*>(offset * sizeof(float)));
    };
    attrib(0, 3, 0);
    attrib(1, 3, 3);
    attrib(2, 2, 6);
    attrib(3, 1, 8);
    glBindVertexArray(0);
    _instanceVbo = MakeRecordBuffer(_instanceTexture);
}

// Returns the buffer and writes the texture that views it to `texture`; the caller owns both. One
// RGBA32F texel is one vec4, so an Instance spans six texels and a Particle two. The texture is
// tied to the buffer object, so it still works after Stream replaces the store.
GLuint Renderer::MakeRecordBuffer(GLuint& texture) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_TEXTURE_BUFFER, buffer);
    glBufferData(GL_TEXTURE_BUFFER, 4096, nullptr, GL_STREAM_DRAW); // a buffer texture needs a store
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_BUFFER, texture);
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, buffer);
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
    return buffer;
}

// Keeps the mask at half the given size, rounded up so that an odd last row or column is covered:
// 1281 x 721 gives 641 x 361. Storage is remade only when that result changes, so calling it
// repeatedly with the same size is cheap.
void Renderer::FitMask(glm::ivec2 size) {
    const glm::ivec2 wanted = (size + 1) / 2;
    if (wanted == _maskSize) return;
    _maskSize = wanted;
    // The names are made once; a resize only replaces the storage behind them.
    if (!_maskTexture) {
        glGenTextures(1, &_maskTexture);
        glGenRenderbuffers(1, &_maskDepth);
        glGenFramebuffers(1, &_maskFbo);
    }
    glBindTexture(GL_TEXTURE_2D, _maskTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, wanted.x, wanted.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Bilinear: each window pixel blends the four mask texels around it, which also smooths the
    // lookups' grain.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, _maskDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, wanted.x, wanted.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    // The caller may be drawing into a framebuffer of its own, so its binding is put back, and
    // that happens before the throw below as well.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _maskFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _maskTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _maskDepth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw RenderError("the shadow mask framebuffer is incomplete (status 0x" + std::to_string(status) + ")");
}

// The first enabled light of this scene wins. The list is shared by all scenes, hence the test on
// each light's scene. Null when the scene has none.
const DirectionalLight* Renderer::FindLight(const Scene& scene) const {
    for (const DirectionalLight* light : DirectionalLight::Enabled())
        if (&light->scene() == &scene) return light;
    return nullptr;
}

// Appends to _blended, so Gather calls it after clearing that list and before sorting it.
void Renderer::GatherBlobs(const Scene& scene, const glm::mat4& viewProjection, const glm::vec3& eye) {
    const Frustum frustum(viewProjection);
    for (const BlobShadow* blob : BlobShadow::Enabled()) {
        if (&blob->scene() != &scene || !blob->isActiveAndEnabled()) continue;
        const float r = blob->radius();
        // Just above the ground the feet stand on, so the floor under it never hides it.
        const glm::vec3 at = blob->transform().position() + glm::vec3(0.f, 0.012f, 0.f);
        if (!frustum.Holds(at, r)) continue;
        Instance inst;
        // The rows hold a scale and a position but no rotation, so the blob lies flat however its
        // object turns. A radius of 0.4 gives a sideways scale of 0.8, with a height scale of only
        // 0.004.
        inst.rows[0] = {2.f * r, 0.f, 0.f, at.x};
        inst.rows[1] = {0.f, 0.004f, 0.f, at.y};
        inst.rows[2] = {0.f, 0.f, 2.f * r, at.z};
        // Black, with the strength as alpha. Both colours are equal, so the stripe pattern cannot
        // show.
        inst.color = inst.stripeColor = {0.f, 0.f, 0.f, blob->strength()};
        inst.stripe = glm::vec4(0.f);
        const glm::vec3 d = at - eye;
        // Squared distance sorts in the same order as distance and saves the square root.
        _blended.push_back({glm::dot(d, d), Primitive::Cylinder, inst});
        ++_stats.blobs;
    }
}

// Sorts the scene's visible meshes into the lists Upload reads. A mesh can land in both the caster
// list and the opaque list, or in neither. Clearing the vectors keeps their capacity for the next
// frame.
void Renderer::Gather(const Scene& scene, const glm::mat4& viewProjection, const glm::vec3& eye,
                      const ShadowFrame& shadow) {
    for (auto& list : _opaque) list.clear();
    for (auto& list : _casters) list.clear();
    _blended.clear();
    const Frustum frustum(viewProjection);

    for (const MeshRenderer* r : MeshRenderer::Visible()) {
        if (&r->scene() != &scene) continue;
        const glm::mat4 m = r->transform().localToWorld();
        const int k = static_cast<int>(r->primitive());
        // The value indexes arrays of kPrimitiveCount entries below, so an unknown primitive is
        // skipped here and is not counted as culled.
        if (k < 0 || k >= kPrimitiveCount) continue;
        const glm::vec3 centre(m[3]);
        // The length of each of the first three columns is the scale along that local axis,
        // rotated or not. Taking the longest keeps the bounding sphere large enough under uneven
        // scale: (1, 3, 2) uses 3.
        const float scale = std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])),
                                                glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                                                glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
        const float radius = _boundingRadius[k] * scale;

        Instance inst;
        for (int i = 0; i < 3; ++i) inst.rows[i] = Row(m, i);
        inst.color = r->color();
        // The stripe's alpha is multiplied by the mesh's, so fading the mesh fades its stripes
        // too: 0.5 and 0.5 give 0.25. Without the texture both colours match and the pattern
        // disappears.
        inst.stripeColor = r->texture() == MeshTexture::Stripes
                               ? glm::vec4(glm::vec3(r->stripeColor()), r->stripeColor().a * inst.color.a)
                               : inst.color;
        inst.stripe = glm::vec4(r->textureOffset(), r->textureScale());
        const bool blended = inst.color.a < 0.999f;

        // Runs before the camera test because a mesh outside the view can still throw a shadow
        // into it. Blended meshes cast none.
        if (shadow.active && r->castShadows() && !blended) {
            // In the light's view space it looks along negative z, so -z is the distance from the
            // near side of its box. Every side is widened by the radius: with a depth of 50 and a
            // radius of 1, distances from -1 to 51 are kept.
            const glm::vec3 ls(shadow.view * glm::vec4(centre, 1.f));
            if (std::abs(ls.x) <= shadow.halfSize.x + radius && std::abs(ls.y) <= shadow.halfSize.y + radius &&
                -ls.z >= -radius && -ls.z <= shadow.depth + radius)
                _casters[k].push_back(inst);
        }
        // `culled` means hidden from the camera only; the mesh may already be in the caster list.
        if (!frustum.Holds(centre, radius)) {
            ++_stats.culled;
            continue;
        }
        if (blended) {
            const glm::vec3 d = centre - eye;
            _blended.push_back({glm::dot(d, d), static_cast<Primitive>(k), inst});
        } else {
            _opaque[k].push_back(inst);
        }
    }
    GatherBlobs(scene, viewProjection, eye);
    // Farthest first, so nearer surfaces blend over those behind them. Blobs are already in the
    // list and take their place among the transparent meshes.
    std::sort(_blended.begin(), _blended.end(), [](const Blended& a, const Blended& b) { return a.depth > b.depth; });
}

// Flattens Gather's lists into one array: opaque by shape, casters by shape, then blended in
// sorted order. Each range holds a first record and a count, in records rather than bytes, which
// is what DrawCopies expects.
void Renderer::Upload() {
    _upload.clear();
    for (int k = 0; k < kPrimitiveCount; ++k) {
        _opaqueRange[k] = {static_cast<uint32_t>(_upload.size()), static_cast<uint32_t>(_opaque[k].size())};
        _upload.insert(_upload.end(), _opaque[k].begin(), _opaque[k].end());
    }
    for (int k = 0; k < kPrimitiveCount; ++k) {
        _casterRange[k] = {static_cast<uint32_t>(_upload.size()), static_cast<uint32_t>(_casters[k].size())};
        _upload.insert(_upload.end(), _casters[k].begin(), _casters[k].end());
    }
    _blendedRuns.clear();
    for (const Blended& b : _blended) {
        // Only neighbours of the same shape share a run, since merging across others would break
        // the back-to-front order. Cylinder, cylinder, cube, cylinder gives three runs of 2, 1 and
        // 1.
        if (_blendedRuns.empty() || _blendedRuns.back().first != b.primitive)
            _blendedRuns.push_back({b.primitive, {static_cast<uint32_t>(_upload.size()), 0}});
        ++_blendedRuns.back().second.count;
        _upload.push_back(b.instance);
    }
    static_assert(sizeof(Instance) == kInstanceVec4s * sizeof(glm::vec4), "records are read as vec4s");
    if (!_upload.empty())
        Stream(GL_TEXTURE_BUFFER, _instanceVbo, _instanceCapacity, _upload.data(),
               static_cast<GLsizeiptr>(_upload.size() * sizeof(Instance)));
}

// Replaces the buffer's contents and updates `capacity`, in bytes, for the caller. Growth is by at
// least half, so a slowly rising count does not resize every frame: from 1,000, a need of 1,100
// gives 1,500 and a need of 4,000 gives 4,000.
void Renderer::Stream(GLenum target, GLuint buffer, GLsizeiptr& capacity, const void* data, GLsizeiptr bytes) {
    glBindBuffer(target, buffer);
    if (bytes > capacity) capacity = std::max(bytes, capacity + capacity / 2);
    // Orphaning hands the driver a fresh store while the GPU may still read last frame's.
    glBufferData(target, capacity, nullptr, GL_STREAM_DRAW);
    // Anything past `bytes` is left undefined, so draws must keep to the counts that were
    // uploaded.
    glBufferSubData(target, 0, bytes, data);
    glBindBuffer(target, 0);
}

// Draws `count` records starting at `first`. The caller must already have bound the program that
// `u` belongs to, the vertex array and the record texture. A count of zero draws nothing, which
// covers empty ranges.
void Renderer::DrawCopies(const MeshRange& mesh, const CopyUniforms& u, uint32_t first, uint32_t count) {
    if (!count) return;
    const auto copies = static_cast<uint32_t>(mesh.copies);
    // With 256 copies, 600 records make two full instances and a rest of 88. If `first` is 10, the
    // rest starts at record 10 + 512 = 522.
    const uint32_t full = count / copies, rest = count % copies;
    glUniform1i(u.copies, mesh.copies);
    if (full) {
        glUniform1i(u.first, static_cast<GLint>(first));
        glDrawElementsInstancedBaseVertex(GL_TRIANGLES, mesh.indicesPerCopy * mesh.copies, GL_UNSIGNED_SHORT,
                                          reinterpret_cast<void*>(mesh.indexOffset), static_cast<GLsizei>(full),
                                          mesh.baseVertex);
        ++_stats.drawCalls;
    }
    if (rest) {
        // Not instanced: gl_InstanceID is 0, and the first `rest` copies are the first indices.
        glUniform1i(u.first, static_cast<GLint>(first + full * copies));
        // Copies lie one after another in the index buffer, so a shorter index count simply stops
        // after the copies needed.
        glDrawElementsBaseVertex(GL_TRIANGLES, mesh.indicesPerCopy * static_cast<GLsizei>(rest), GL_UNSIGNED_SHORT,
                                 reinterpret_cast<void*>(mesh.indexOffset), mesh.baseVertex);
        ++_stats.drawCalls;
    }
}

} // namespace engine
