#pragma once

#include "engine/core/Manager.h"
#include "game/world/LightingPreset.h"
#include "game/world/Weather.h"

namespace ruvo {

class DLP;
class Light;

/// A simpler alternative to `LightingHandler`: a clock that always runs, and weather that is either dry or a storm.
class LightingManager : public Manager<LightingManager> {
public:
    Weather weather = Weather::sunny;
    /// The sun. Left empty, it is the scene's sun or else its first directional light.
    Ref<Light> DirectionalLight;
    Ref<Light> moonLight;
    /// Without it nothing happens.
    std::shared_ptr<const LightingPreset> Preset;
    float TimeOfDay = 0; ///< hours
    float speed = 0.01f; ///< hours per second
    Ref<DLP> dynamicLightingPreset;
    float day = 6, night = 18;
    float fireLightGoal = 0;            ///< seconds from one lightning to the next
    float fireLightIntensity = 0;       ///< its brightness
    float fireLightIntensityTiming = 0; ///< by how much that falls each second
    float fireLightDuration = 0;        ///< seconds since the last one

    void SetTime(float t) { TimeOfDay = t; }
    /// 0 is sunny, anything else rainy.
    void SetWeather(int w);

    void OnCreate() override;
    void OnFrame() override;

private:
    void ApplyBrightness();
    void UpdateLightning();
    void PlaceLights(bool isNight);
};

} // namespace ruvo
