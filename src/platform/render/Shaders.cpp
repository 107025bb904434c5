#include "platform/render/Shaders.h"

namespace engine::shaders {

// Instances are records of six vec4s in a buffer texture (see "Merged copies" in Renderer.cpp):
// the rows of the 3x4 local-to-world matrix, the colour, the stripe colour and the stripe
// parameters (offset.xy, scale.xy). A mesh without stripes carries its own colour as stripe colour,
// which saves the shader a branch. A vertex finds its record from its copy number in the mesh
// buffer and the draw's instance number.
const char* const kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aCopy;

uniform samplerBuffer uInstances;
uniform int uFirst;               // record of copy 0 of instance 0 of this draw
uniform int uCopies;              // copies of the shape per instance
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;       // world -> shadow map texture coordinates and depth
uniform float uShadowNormalOffset; // world units: pushes lookups off the surface against acne

out vec3 vNormal;
out vec3 vShadowCoord;
out vec2 vStripeUv;
flat out vec4 vColor;
flat out vec4 vStripeColor;

void main() {
    int record = (uFirst + gl_InstanceID * uCopies + int(aCopy)) * 6;
    vec4 iRow0 = texelFetch(uInstances, record);
    vec4 iRow1 = texelFetch(uInstances, record + 1);
    vec4 iRow2 = texelFetch(uInstances, record + 2);
    vec4 p = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
    // The rows hold rotation * scale; dividing the normal by the squared axis scales before
    // rotating is the inverse transpose for any non-sheared matrix, at three dot products.
    mat3 m = transpose(mat3(iRow0.xyz, iRow1.xyz, iRow2.xyz));
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 n = normalize(m * (aNormal / max(scale2, vec3(1e-12))));
    vNormal = n;
    vShadowCoord = (uShadowMatrix * vec4(world + n * uShadowNormalOffset, 1.0)).xyz;
    vec4 stripe = texelFetch(uInstances, record + 5);
    vStripeUv = aUv * stripe.zw + stripe.xy;
    vColor = texelFetch(uInstances, record + 3);
    vStripeColor = texelFetch(uInstances, record + 4);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The lit fraction of each pixel, from the shadow mask (see "Shadow mask" in RendererPasses.cpp):
// one plain bilinear read in place of the four filtered comparisons, which are most of what a
// software rasteriser spends on a pixel.
const char* const kSceneFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vStripeUv;
flat in vec4 vColor;
flat in vec4 vStripeColor;

uniform vec3 uToLight;        // unit, world
uniform vec3 uLightColor;     // colour * intensity
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform sampler2D uShadowMask; // lit fraction, at half the framebuffer's resolution
uniform vec2 uMaskScale;       // window pixels -> mask coordinates
uniform float uShadowStrength; // 0: no shadows

out vec4 fragColor;

void main() {
    vec3 n = normalize(vNormal);
    // Stripes: the band coordinate's fractional part picks colour or stripe colour; the edge is
    // blurred over one pixel so scrolling belts do not crawl.
    float band = vStripeUv.x + vStripeUv.y;
    float w = max(fwidth(band), 1e-4);
    float f = fract(band);
    float stripe = smoothstep(0.5 - w, 0.5 + w, f) * (1.0 - smoothstep(1.0 - w, 1.0, f));
    vec4 albedo = mix(vColor, vStripeColor, stripe);

    // A software rasteriser runs both sides of a branch, so the shadow is not skipped on faces
    // turned from the light: they multiply it by zero instead.
    float facing = max(dot(n, uToLight), 0.0);
    float shadow = 1.0 - uShadowStrength * (1.0 - texture(uShadowMask, gl_FragCoord.xy * uMaskScale).r);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 light = ambient + uLightColor * facing * shadow;
    fragColor = vec4(albedo.rgb * light, albedo.a);
}
)";

// The shadow mask: how much of the sun reaches each pixel of the opaque world, drawn at half the
// framebuffer's resolution with the scene's vertex shader.
const char* const kMaskFragment = R"(#version 330 core
in vec3 vShadowCoord;

uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;     // filter step in shadow map coordinates

out vec4 fragColor;

void main() {
    if (any(lessThan(vShadowCoord, vec3(0.0))) || any(greaterThan(vShadowCoord, vec3(1.0)))) {
        fragColor = vec4(1.0);
        return;
    }
    // Four bilinear comparison taps on a square turned by a per-pixel angle. A fixed square
    // shows its taps as rings around every shadow once the step (the light's softness) passes
    // half a texel; turning it per pixel trades the rings for a fine grain, which the mask's
    // bilinear read smooths. Fewer taps show the grain as hatching.
    float a = 6.2831853 * fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    vec2 u = vec2(cos(a), sin(a)) * uShadowTexel;
    vec2 v = vec2(-u.y, u.x);
    float lit = texture(uShadowMap, vShadowCoord + vec3(u, 0.0))
              + texture(uShadowMap, vShadowCoord - vec3(u, 0.0))
              + texture(uShadowMap, vShadowCoord + vec3(v, 0.0))
              + texture(uShadowMap, vShadowCoord - vec3(v, 0.0));
    fragColor = vec4(lit * 0.25);
}
)";

const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in float aCopy;
uniform samplerBuffer uInstances;
uniform int uFirst;
uniform int uCopies;
uniform mat4 uLightViewProjection;
void main() {
    int record = (uFirst + gl_InstanceID * uCopies + int(aCopy)) * 6;
    vec4 iRow0 = texelFetch(uInstances, record);
    vec4 iRow1 = texelFetch(uInstances, record + 1);
    vec4 iRow2 = texelFetch(uInstances, record + 2);
    vec4 p = vec4(aPosition, 1.0);
    gl_Position = uLightViewProjection * vec4(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p), 1.0);
}
)";

const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// Particles use the same merged copies, of a quad: two vec4 records each (position and size,
// colour).
const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in float aCopy;
uniform samplerBuffer uParticles;
uniform int uFirst;
uniform int uCopies;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    int record = (uFirst + gl_InstanceID * uCopies + int(aCopy)) * 2;
    vec4 positionSize = texelFetch(uParticles, record);
    vec3 world = positionSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * (0.5 * positionSize.w);
    vCorner = aCorner;
    vColor = texelFetch(uParticles, record + 1);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    if (r > 1.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.6, 1.0, r)));
}
)";

const char* const kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kLineFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

} // namespace engine::shaders
