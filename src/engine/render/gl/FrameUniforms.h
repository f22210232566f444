/*
 * Declares the uniform block in memory and the helpers that pack a vector or colour with a fourth
 * number.
 */
#pragma once

#include "engine/render/SceneLight.h"

namespace ruvo::gl {

/// The uniform block of `assets/shaders/frame.glsl`, which explains the fields.
struct FrameUniforms {
    // The struct is uploaded byte for byte, so the order and types must match the shader's block.
    // Whole matrices and `Vec4`s leave no padding to differ.
    Mat4 viewProjection, mirroredViewProjection, nearShadow, farShadow;
    Vec4 eye, lightDir, lightColor, ambientAbove, ambientBelow;
    Vec4 zenith, horizon, sunGlow, sunDir, moonDir, cloudLit, cloudShade;
    Vec4 shadowTexels, lampArea, pixel;
    Vec4 lights[SceneLight::kMaxLocalLights * 3];

    void SetLight(const SceneLight& light);
};

constexpr Vec4 Pack(Vec3 v, float w = 0) { return {v.x, v.y, v.z, w}; }
constexpr Vec4 Pack(Color c, float w) { return {c.r, c.g, c.b, w}; }
// Without a number of its own, the fourth component is the colour's alpha.
constexpr Vec4 Pack(Color c) { return Pack(c, c.a); }

} // namespace ruvo::gl
