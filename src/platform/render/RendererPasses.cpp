// The GPU half of a frame: one function per pass, in the order Draw runs them.
//
// Shadow mask. Four filtered comparisons in the shadow map are what soft shadows cost per pixel,
// and under Mesa's software rasteriser they were about two thirds of the whole frame (the pixel's
// other work is a few multiplies). So the opaque world is drawn a second time at half the
// framebuffer's resolution, each texel keeping only the lit fraction, and the camera pass reads
// that mask with one bilinear lookup at its pixel: the lookups run on a quarter of the pixels.
// Shadows here are soft over several texels anyway, so the half resolution does not show; where
// an object's edge meets another object's shadow, the blend reaches one window pixel across it.
// Blended meshes read the mask of what lies behind them: the yard's translucent ones lie on the
// floor.
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/rendermodel/DirectionalLight.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {

// Maps light clip space ([-1, 1]) to shadow map coordinates and depth ([0, 1]).
const glm::mat4 kToTexture = glm::translate(glm::mat4(1.f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.f), glm::vec3(0.5f));

// Solid geometry seen through the camera, nearest first: depth tested and written, no blending,
// back faces culled. The view matrix's z flip (CameraView.h) turns outward counter-clockwise
// triangles clockwise.
void SolidThroughTheCamera() {
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
}

} // namespace

void Renderer::Draw(const Scene& scene, const CameraView& view, glm::ivec2 size) {
    _stats = {};
    if (size.x <= 0 || size.y <= 0) {
        _particles.clear();
        _lines.Clear();
        return;
    }
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const glm::mat4 viewProjection = ProjectionMatrix(view, aspect) * ViewMatrix(view);
    const DirectionalLight* light = FindLight(scene);
    const ShadowFrame shadow = light ? FitShadow(view, aspect, *light) : ShadowFrame{};

    Gather(scene, viewProjection, view.position, shadow);
    glBindVertexArray(_meshVao);
    Upload();

    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (shadow.active) {
        const uint64_t casters = CasterHash(shadow);
        if (!_settings.keepShadowMap || casters != _drawnCasters) {
            DrawShadowPass(shadow);
            _drawnCasters = casters;
            _stats.shadowMapDrawn = true;
        }
        for (int k = 0; k < kPrimitiveCount; ++k) _stats.shadowCasters += _casterRange[k].count;
        FitMask(size);
        DrawMaskPass(viewProjection, shadow, *light);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, size.x, size.y);
    DrawOpaquePass(viewProjection, shadow, light);
    DrawBlendedPass();
    DrawParticles(viewProjection, view);
    DrawLines(viewProjection);

    // Leave the state the way the next user (the interface back end) expects to find it.
    glBindVertexArray(0);
    glUseProgram(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glEnable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    _particles.clear();
    _lines.Clear();
}

void Renderer::DrawShadowPass(const ShadowFrame& shadow) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glViewport(0, 0, _shadowSize, _shadowSize);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Only the faces turned to the light: they are the ones that occlude, and one-sided planes
    // (signs, awnings) still cast. The slope-scaled offset, with the normal offset of the
    // lookups, keeps lit surfaces from shadowing themselves (acne). The light's view has no
    // mirror, so outward faces stay counter-clockwise here.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
    _shadow.Use();
    glUniformMatrix4fv(_shadowViewProjection, 1, GL_FALSE, glm::value_ptr(shadow.viewProjection));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_BUFFER, _instanceTexture);
    glUniform1i(_shadowInstances, 1);
    for (int k = 0; k < kPrimitiveCount; ++k) DrawCopies(_meshes[k], _shadowCopies, _casterRange[k].first, _casterRange[k].count);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::DrawMaskPass(const glm::mat4& viewProjection, const ShadowFrame& shadow,
                            const DirectionalLight& light) {
    glBindFramebuffer(GL_FRAMEBUFFER, _maskFbo);
    glViewport(0, 0, _maskSize.x, _maskSize.y);
    glClearColor(1.f, 1.f, 1.f, 1.f); // the sky is lit
    SolidThroughTheCamera(); // as the opaque pass
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    _mask.Use();
    glUniformMatrix4fv(_mu.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const glm::mat4 shadowMatrix = kToTexture * shadow.viewProjection;
    glUniformMatrix4fv(_mu.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    const float texelWorld = 2.f * std::max(shadow.halfSize.x, shadow.halfSize.y) / static_cast<float>(_shadowSize);
    glUniform1f(_mu.shadowNormalOffset, 1.5f * texelWorld);
    // Softness widens the filter's step from under one texel (crisp) to three (blurred).
    const float step = (0.75f + 2.25f * light.shadowSoftness()) / static_cast<float>(_shadowSize);
    glUniform2f(_mu.shadowTexel, step, step);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glUniform1i(_mu.shadowMap, 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_BUFFER, _instanceTexture);
    glUniform1i(_mu.instances, 1);
    for (int k = 0; k < kPrimitiveCount; ++k)
        DrawCopies(_meshes[k], _maskCopies, _opaqueRange[k].first, _opaqueRange[k].count);
}

void Renderer::DrawOpaquePass(const glm::mat4& viewProjection, const ShadowFrame& shadow,
                              const DirectionalLight* light) {
    const glm::vec3& clear = _settings.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.f);
    SolidThroughTheCamera();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    _scene.Use();
    glUniformMatrix4fv(_su.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const glm::vec3 lightColor = light ? glm::vec3(light->color()) * light->intensity() : glm::vec3(0.f);
    glUniform3fv(_su.toLight, 1, glm::value_ptr(shadow.toLight));
    glUniform3fv(_su.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(_su.ambientSky, 1, glm::value_ptr(_settings.ambientSky));
    glUniform3fv(_su.ambientGround, 1, glm::value_ptr(_settings.ambientGround));
    // Without shadows the mask is not drawn (and may not exist): a strength of 0 ignores it.
    glUniform1f(_su.shadowStrength, shadow.active && light ? light->shadowStrength() : 0.f);
    glUniform2f(_su.maskScale, 0.5f / static_cast<float>(std::max(_maskSize.x, 1)),
                0.5f / static_cast<float>(std::max(_maskSize.y, 1)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _maskTexture);
    glUniform1i(_su.shadowMask, 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_BUFFER, _instanceTexture);
    glUniform1i(_su.instances, 1);

    for (int k = 0; k < kPrimitiveCount; ++k) {
        DrawCopies(_meshes[k], _sceneCopies, _opaqueRange[k].first, _opaqueRange[k].count);
        _stats.meshes += _opaqueRange[k].count;
    }
}

void Renderer::DrawBlendedPass() {
    if (_blendedRuns.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // The scene program and its textures are still bound from the opaque pass.
    for (const auto& [primitive, r] : _blendedRuns) {
        DrawCopies(_meshes[static_cast<int>(primitive)], _sceneCopies, r.first, r.count);
        _stats.meshes += r.count;
    }
    glDepthMask(GL_TRUE);
}

void Renderer::DrawParticles(const glm::mat4& viewProjection, const CameraView& view) {
    if (_particles.empty()) return;
    glBindVertexArray(_particleVao);
    Stream(GL_TEXTURE_BUFFER, _particleVbo, _particleCapacity, _particles.data(),
           static_cast<GLsizeiptr>(_particles.size() * sizeof(Particle)));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    _particle.Use();
    glUniformMatrix4fv(_particleViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const glm::vec3 right = view.rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = view.rotation * glm::vec3(0, 1, 0);
    glUniform3fv(_particleRight, 1, glm::value_ptr(right));
    glUniform3fv(_particleUp, 1, glm::value_ptr(up));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_BUFFER, _particleTexture);
    glUniform1i(_particleData, 1);
    DrawCopies(_particleMesh, _particleCopies, 0, static_cast<uint32_t>(_particles.size()));
    _stats.particles = static_cast<uint32_t>(_particles.size());
    glDepthMask(GL_TRUE);
}

void Renderer::DrawLines(const glm::mat4& viewProjection) {
    if (_lines.empty()) return;
    glBindVertexArray(_lineVao);
    const auto& vertices = _lines.vertices();
    Stream(GL_ARRAY_BUFFER, _lineVbo, _lineCapacity, vertices.data(),
           static_cast<GLsizeiptr>(vertices.size() * sizeof(DebugVertex)));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (_settings.linesOnTop) glDisable(GL_DEPTH_TEST);
    else glDepthFunc(GL_LEQUAL);
    _line.Use();
    glUniformMatrix4fv(_lineViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
    _stats.lines = static_cast<uint32_t>(_lines.lineCount());
    ++_stats.drawCalls;
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

} // namespace engine
