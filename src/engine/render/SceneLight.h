#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/View.h"

namespace ruvo {

/// A display colour as linear light.
constexpr Vec3 Linear(Color color) { return {color.r * color.r, color.g * color.g, color.b * color.b}; }

/// The light of one frame, chosen from the scene's lights for a view.
struct SceneLight {
    static constexpr int kMaxLocalLights = 4;

    Atmosphere air;
    Vec3 toLight = kUp;
    Vec3 direct;       ///< linear, like the two below
    Vec3 above, below; ///< ambient
    float shadowStrength = 0;
    float hazePerMetre = 0;
    /// The spot and point lights that matter most.
    std::vector<const Light*> local;

    static SceneLight Of(const View& view, int localLimit);

    /// What the display makes of a white, unshadowed thing without a shape, such as smoke.
    Color Diffused() const;
    /// How much of a thing that far away the haze lets through.
    float Visibility(float metres) const { return std::exp2(-metres * hazePerMetre); }
};

} // namespace ruvo
