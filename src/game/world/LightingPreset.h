#pragma once

#include <array>
#include <memory>

#include "engine/core/Curve.h"
#include "engine/core/JsonFields.h"

namespace ruvo {

/// One weather. In a preset only the duration and the goals count; the working copy also has the current values.
struct WeatherPreset {
    float spacular = 0;  ///< road gloss
    float intensity = 0; ///< of the sun and moon
    float simulationSpeed = 0;
    float maxParticle = 0;
    float rateOverTime = 0;
    float speedModifier = 0;
    float alpha = 0;
    float volume = 0;
    float exposure = 0;
    float cloud_density = 0;
    float duration = 0; ///< seconds, under automatic weather
    float spacularGoal = 0;
    float intensityGoal = 0;
    float simulationSpeedGoal = 0;
    float maxParticleGoal = 0;
    float rateOverTimeGoal = 0;
    float speedModifierGoal = 0;
    float alphaGoal = 0;
    float volumeGoal = 0;
    float exposureGoal = 0;
    float cloud_densityGoal = 0;
    float cloud_alphaGoal_min = 0;
    float cloud_alphaGoal_max = 0;
    Color cloud_color = kClear;
    Color cloud_colorGoal = kClear;

    RUVO_FIELDS(spacular, intensity, simulationSpeed, maxParticle, rateOverTime, speedModifier, alpha, volume, exposure,
                cloud_density, duration, spacularGoal, intensityGoal, simulationSpeedGoal, maxParticleGoal,
                rateOverTimeGoal, speedModifierGoal, alphaGoal, volumeGoal, exposureGoal, cloud_densityGoal,
                cloud_alphaGoal_min, cloud_alphaGoal_max, cloud_color, cloud_colorGoal)
};

/// The colours of a day, over hour / 24, and the four weathers.
struct LightingPreset {
    Gradient AmbientColor;     ///< despite its name, the colour of the sun and moon
    Gradient DirectionalColor; ///< and this one is the ambient light
    Gradient Rainy_DirectionalColor;
    Gradient FogColor;
    float day = 6;    ///< the hour at which day begins
    float night = 18; ///< and night
    float nightSpacular = 0.4f;
    std::array<WeatherPreset, 4> weather;

    /// From `assets/world/lighting.json`.
    static std::shared_ptr<const LightingPreset> Load();
};

inline constexpr float kHoursPerDay = 24;

} // namespace ruvo
