#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/render/Handles.h"
#include "game/world/LightingPreset.h"
#include "game/world/Weather.h"

namespace ruvo {

class AudioSource;
class Light;
class ParticleSystem;
namespace ui {
class Slider;
class Toggle;
} // namespace ui

/// The time of day and the weather of the driving scene. Every value glides towards the goals of the current weather
/// and is applied to the lights, the sky, the rain and the materials.
class LightingHandler : public Manager<LightingHandler> {
public:
    Weather weather = Weather::sunny;
    Ref<Light> sunLight, moonLight;
    /// Without it nothing happens.
    std::shared_ptr<const LightingPreset> Preset;
    Ref<ParticleSystem> particle; ///< the rain
    Ref<AudioSource> particleAc;
    MaterialPtr sky, cloudMat;
    Ref<Object> flaers;            ///< the lamps, shown at night
    std::vector<MaterialPtr> road; ///< the last is paving, which never shines
    std::vector<MaterialPtr> home; ///< with windows that light up
    Ref<ui::Slider> slider;
    Ref<ui::Toggle> dayNightToggle, weatherToggle;
    ObjectList selectObject; ///< the marks of the weather buttons
    MaterialPtr carMat;

    float TimeOfDay = 0;         ///< hours
    float timeLerpSpeed = 0.01f; ///< hours per second

    // Glide rates, per second
    float weatherIntensityLerpSpeed = 1;
    float weatherSpacularLerpSpeed = 1;
    float particleMaxParticleLerpSpeed = 1;
    float particleROTLerpSpeed = 1;
    float particleSpeedModifierLerpSpeed = 1;
    float particleVolumeLerpSpeed = 1;
    float cloudLerpSpeed = 0.1f;
    float cloudColorLerpSpeed = 0.03f; ///< a fraction per frame
    float speedddd = 10;               ///< of the car paint's reflection

    WeatherPreset WP; ///< the working values
    bool isNight = false, last_isNight = false;
    float thunderDuration = 0;  ///< seconds since the last flash
    float thunderGoal = 0;      ///< seconds from one flash to the next
    float thunderIntensity = 0; ///< the flash's brightness
    float shadowStrength = 0, shadowStrengthGoal = 0;
    float cloudColor = 0; ///< -1..1: thins the clouds in the evening, thickens them by day
    bool onTunnel = false;
    float reflectionIntensity = 0;
    float lastCloudAlpha_min = 0, lastCloudAlpha_max = 0;
    float carReflection = 0, carReflectionGoal = 0;

    void SetTime(float t);
    void SetWeather(Weather w);
    /// Marks that weather button and sets its weather; an id outside 1..3 is sunny.
    void SetWeather_PausePanel(int id);
    /// Store the state of their switch.
    void AutoDayNight();
    void AutoWeather();
    void ChangeTimeOfDayBySlider();
    void SynceTime();
    void OnTunnel(bool con);
    void MuteRain(bool con);
    bool IsRainy() const { return IsWet(weather); }

    /// The scene's start step, which sets 10 h. It runs once, and `SetTime` and `SetWeather` run it first, so that it
    /// never overwrites what a race has announced.
    void Begin();

    void OnCreate() override;
    void OnStart() override { Begin(); }
    void OnFrame() override;

private:
    void AdvanceWeather();
    void UpdateRoads();
    void UpdateThunder();
    void UpdateRain();
    void UpdateClouds();
    void ApplyLighting();
    void ApplyBrightness();
    void ApplyReflections();

    bool begun_ = false;
};

} // namespace ruvo
