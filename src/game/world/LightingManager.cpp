/*
 * Runs a day clock and derives from it the brightness, colour, angle and visibility of a sun and a
 * moon, and the ambient and fog colours. OnFrame advances TimeOfDay, sets the brightness, updates
 * the lightning in rain and places the lights last, because the moon's finished intensity is
 * passed on as the emission. A stroke raises fireLightIntensity, which the next frame's brightness
 * adds to the light that shines.
 */
#include "game/world/LightingManager.h"

#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "game/world/DLP.h"
#include "game/world/Lightning.h"

namespace ruvo {
namespace {

// The hours between which the moon, and the sun, are at their brightest
constexpr float kDeepNightBegins = 20, kDeepNightEnds = 4, kFullDayBegins = 8, kFullDayEnds = 16;
// The ramps fit a day of 6 and a night of 18, each two hours from the limits above. Moving one
// without the other makes the brightness jump where a ramp meets its plateau.
constexpr float kBrightnessPerHour = 0.65f, kTwilightHours = 2;

} // namespace

void LightingManager::OnCreate() {
    if (!DirectionalLight) DirectionalLight = Environment::Get().sun;
    if (DirectionalLight) return;
    for (Light* light : Scenes::FindAll<Light>()) {
        // The null test keeps the first match, since the loop runs on past it.
        if (!DirectionalLight && light->type == Light::Type::Directional) DirectionalLight = light;
    }
}

void LightingManager::SetWeather(int w) {
    weather = w != 0 ? Weather::rainy : Weather::sunny;
    if (w != 0 && dynamicLightingPreset) dynamicLightingPreset->RainyStuff();
}

void LightingManager::OnFrame() {
    if (!Preset) return;
    TimeOfDay = Wrap(TimeOfDay + speed * Time::Delta(), kHoursPerDay);
    const bool isNight = TimeOfDay <= day || TimeOfDay >= night;
    ApplyBrightness();
    if (weather == Weather::rainy) UpdateLightning();
    if (dynamicLightingPreset) {
        dynamicLightingPreset->Active(isNight);
        dynamicLightingPreset->WeatherHandler(weather);
    }
    Environment::Get().ambient = Preset->DirectionalColor.Evaluate(TimeOfDay / kHoursPerDay);
    Environment::Get().fogColor = Preset->FogColor.Evaluate(TimeOfDay / kHoursPerDay);
    PlaceLights(isNight);
}

void LightingManager::ApplyBrightness() {
    const float t = TimeOfDay, perHour = kBrightnessPerHour * (weather == Weather::rainy ? 0.5f : 1);
    const auto between = [t](float from, float to) { return t > from && t < to; };
    // `hours` is the distance from dusk or dawn, at most 2 with the default hours. At 17 h in dry
    // weather the sun gets (18 - 17) * 0.65 = 0.65, at noon 2 * 0.65 = 1.3, and half of that in
    // rain.
    const auto shine = [&](Light* light, float hours) {
        if (light) light->intensity = fireLightIntensity + perHour * hours;
    };
    if (between(kFullDayEnds, night)) {
        shine(DirectionalLight, night - t);
        if (moonLight) moonLight->intensity = 0;
    } else if (between(night, kDeepNightBegins)) {
        shine(moonLight, t - night);
    } else if (between(kDeepNightBegins, kHoursPerDay) || between(0, kDeepNightEnds)) {
        shine(moonLight, kTwilightHours);
    } else if (between(kDeepNightEnds, day)) {
        shine(moonLight, day - t);
        if (DirectionalLight) DirectionalLight->intensity = 0;
    } else {
        shine(DirectionalLight, between(day, kFullDayBegins) ? t - day : kTwilightHours);
    }
}

void LightingManager::UpdateLightning() {
    fireLightDuration += Time::Delta();
    // The goal starts at 0, so the first rainy frame strikes at once and only then draws a real
    // wait.
    if (fireLightDuration >= fireLightGoal) {
        fireLightGoal = Lightning::SecondsToNext();
        fireLightIntensity = Lightning::Brightness();
        fireLightDuration = 0;
        Lightning::PlayThunder();
    }
    fireLightIntensity = Max(fireLightIntensity - fireLightIntensityTiming * Time::Delta(), 0.0f);
}

void LightingManager::PlaceLights(bool isNight) {
    const bool sunny = weather == Weather::sunny;
    const float dayFraction = TimeOfDay / kHoursPerDay;
    // Half a turn separates the two pitches. The sun is level at 6 h (90 - 90 = 0) and points
    // straight down at noon (180 - 90 = 90); the moon does so at midnight (0 + 90).
    const auto place = [&](Light& light, float pitchAtMidnight) {
        light.color = (sunny ? Preset->AmbientColor : Preset->Rainy_DirectionalColor).Evaluate(dayFraction);
        light.Owner().SetEuler({dayFraction * 360 + pitchAtMidnight, 170, 0});
    };
    for (Light* light : {DirectionalLight, moonLight}) {
        if (light) light->shadowStrength = sunny ? 1 : 0.1f;
    }
    if (DirectionalLight) place(*DirectionalLight, -90);
    SetShown(moonLight, isNight);
    SetShown(DirectionalLight, !isNight);
    if (!isNight || !moonLight) return;
    if (dynamicLightingPreset) dynamicLightingPreset->Emission(moonLight->intensity);
    place(*moonLight, 90);
}

} // namespace ruvo
