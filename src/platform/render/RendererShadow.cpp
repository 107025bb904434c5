// The light's side of a frame: the shadow map, the box it is fitted to, and when it is kept.
//
// Keeping the map. Under Mesa's software rasteriser the depth pass costs a few milliseconds and
// makes the mask pass wait for it, and most of what casts (stations, walls, trees) never moves.
// So the box is fitted to the shadowed part of the view with a few units to spare each way and
// kept while the view stays inside it, and the map is drawn again only when the box or any
// caster's shape or pose changed (CasterHash). What moves all the time - the characters - casts
// BlobShadow discs instead, and items cast nothing, so a busy yard keeps its map for seconds.
#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/rendermodel/DirectionalLight.h"
#include "platform/render/RenderError.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {

// Casters between the light and the shadowed region but outside it (a tall chimney beyond the view)
// must still reach the map: the light's box reaches this much further toward the light.
constexpr float kShadowReachBack = 60.f;
// How far (world units, in the light's axes) the view may slide each way before the light's box,
// and with it the kept shadow map, has to move.
constexpr float kShadowSlack = 6.f;

} // namespace

void Renderer::BuildShadowMap() {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    _shadowSize = std::clamp(_settings.shadowMapSize, 256, std::max(256, static_cast<int>(maxSize)));

    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _shadowSize, _shadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    // Linear filtering on a comparison texture gives a 2x2 filtered lookup for the price of one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float farDepth[] = {1.f, 1.f, 1.f, 1.f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farDepth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);

    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &_shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw RenderError("the shadow map framebuffer is incomplete (status 0x" + std::to_string(status) + ")");
}

Renderer::ShadowFrame Renderer::FitShadow(const CameraView& view, float aspect, const DirectionalLight& light) {
    ShadowFrame s;
    s.toLight = -light.direction();
    if (light.shadowStrength() <= 0.f || light.intensity() <= 0.f) return s;

    // The part of the view that gets shadows: the frustum cut at the shadow distance. Its eight
    // corners, seen from the light, bound the box. A bounding sphere would keep the box's size
    // fixed while the camera turns, but it covers twice the area for a camera looking down at
    // the yard; the game's camera mostly slides, and sizes are rounded to whole units, so the box
    // keeps its size while it does.
    const float n = view.nearPlane;
    const float f = std::max(std::min(view.farPlane, _settings.shadowDistance), n + 0.01f);
    glm::vec2 halfNear, halfFar;
    if (view.orthographicSize > 0.f) {
        halfNear = halfFar = glm::vec2(view.orthographicSize * aspect, view.orthographicSize);
    } else {
        const float tanY = std::tan(glm::radians(view.fovDegrees) / 2);
        halfNear = glm::vec2(tanY * aspect, tanY) * n;
        halfFar = glm::vec2(tanY * aspect, tanY) * f;
    }
    const glm::vec3 dir = light.direction();
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 turn = glm::lookAt(glm::vec3(0.f), dir, up);
    const glm::mat3 toWorld = glm::mat3_cast(glm::normalize(view.rotation));
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 8; ++i) {
        const glm::vec2 half = (i & 4) ? halfFar : halfNear;
        const glm::vec3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? f : n);
        const glm::vec3 corner = glm::vec3(turn * glm::vec4(view.position + toWorld * local, 1.f));
        lo = glm::min(lo, corner);
        hi = glm::max(hi, corner);
    }
    // The box the map was drawn in still holds this view: keep it, so the map can be kept too.
    const glm::vec3 needCentre = (lo + hi) / 2.f, needReach = (hi - lo) / 2.f;
    const ShadowFrame& kept = _keptShadow;
    if (kept.active && kept.direction == dir && glm::all(glm::lessThanEqual(glm::abs(needCentre - kept.centre) + needReach, kept.reach)))
        return kept;
    // A new box, with room for the camera to slide a few units each way before it needs another;
    // its half sizes are whole units.
    const glm::vec3 reach = needReach + glm::vec3(kShadowSlack);
    const glm::vec2 halfSize = glm::ceil(glm::vec2(reach));
    // Move the box in whole texels so that shadow edges do not crawl from one box to the next.
    const glm::vec2 texel = 2.f * halfSize / static_cast<float>(_shadowSize);
    glm::vec3 c = needCentre;
    c.x = std::floor(c.x / texel.x) * texel.x;
    c.y = std::floor(c.y / texel.y) * texel.y;
    const float halfDepth = reach.z;
    const float back = halfDepth + kShadowReachBack;
    s.centre = c;
    s.reach = glm::vec3(halfSize, halfDepth); // around the snapped centre, which the test uses
    s.direction = dir;
    s.view = glm::translate(glm::mat4(1.f), -(c + glm::vec3(0, 0, back))) * turn;
    s.halfSize = halfSize;
    s.depth = back + halfDepth;
    s.viewProjection = glm::ortho(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, 0.f, s.depth) * s.view;
    s.active = true;
    _keptShadow = s;
    return s;
}

uint64_t Renderer::CasterHash(const ShadowFrame& shadow) const {
    // FNV-1a over the box and each caster's shape and pose: colours, stripes and belts' scrolling
    // do not change the map, so they are left out.
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](const void* data, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    mix(&shadow.viewProjection, sizeof(shadow.viewProjection));
    for (int k = 0; k < kPrimitiveCount; ++k) {
        const uint32_t n = static_cast<uint32_t>(_casters[k].size());
        mix(&n, sizeof(n));
        for (const Instance& inst : _casters[k]) mix(inst.rows, sizeof(inst.rows));
    }
    return h == 0 ? 1 : h;
}

} // namespace engine
