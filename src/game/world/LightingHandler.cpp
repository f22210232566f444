/*
 * Runs the clock and the weather and turns both into light, sky, road gloss, rain, clouds and
 * thunder. Choosing a weather mostly sets goals in `WP`; the frames after it glide the current
 * values there, so the change is gradual. ApplyLighting ends the frame because it uses the
 * brightness, shadow and flash settled before it, and the night flag it sets serves the clouds and
 * shadows of the next frame. SetTime and SetWeather both run the one-time set-up, so either may
 * come first.
 */
#include "game/world/LightingHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/CF.h"
#include "game/world/Lightning.h"
#include "platform/Prefs.h"

namespace ruvo {
namespace {

namespace Prefs = platform::Prefs;

constexpr const char* kAutoDayNightKey = "autodaynight";
constexpr const char* kAutoWeatherKey = "autoweather";

constexpr float kStartHour = 10;
constexpr float kFirstFlashSeconds = 0.1f;
constexpr float kFlashFade = 2, kBrightestFlash = 4;
constexpr float kPavingGloss = 0.1f;
constexpr float kRainSimulationSpeed = 6;
constexpr float kEveningHour = 18;
constexpr float kClearNightClouds = 0.065f, kOvercastNightClouds = 0.22f;
/// By `Weather`.
constexpr float kShadowStrengths[] = {1, 0.4f, 0.1f, 0.1f};

// Steps at an even pace and lands exactly on the goal once within 0.01: at a rate of 0.5 a second,
// 0 reaches 1 after about two seconds.
void Glide(float& value, float goal, float rate) {
    constexpr float kCloseEnough = 0.01f;
    value = std::abs(value - goal) > kCloseEnough ? MoveTowards(value, goal, rate * Time::Delta()) : goal;
}

/// `draw` is 0..100.
Weather NextWeather(Weather from, int draw) {
    using enum Weather;
    // From cloudy, a draw of 54 stays cloudy, 55 brings rain and 75 thunder. The default case
    // covers sunny, which leads to sunny or cloudy, so rain needs a cloudy spell first.
    switch (from) {
    case cloudy: return draw < 45 ? sunny : draw < 55 ? cloudy : draw < 75 ? rainy : thunder;
    case rainy: return draw < 50 ? cloudy : draw > 60 ? thunder : rainy;
    case thunder: return draw < 50 ? cloudy : draw > 90 ? thunder : rainy;
    default: return draw < 65 ? sunny : cloudy;
    }
}

void CopyGoals(const WeatherPreset& from, WeatherPreset& to) {
    using P = WeatherPreset;
    // The goals and the duration are copied but the current values stay, so that Glide can ease
    // them over. A new float goal has to join this list, or it keeps its old value when the
    // weather changes.
    for (const auto field :
         {&P::duration, &P::spacularGoal, &P::intensityGoal, &P::simulationSpeedGoal, &P::maxParticleGoal,
          &P::rateOverTimeGoal, &P::speedModifierGoal, &P::alphaGoal, &P::volumeGoal, &P::exposureGoal,
          &P::cloud_densityGoal, &P::cloud_alphaGoal_min, &P::cloud_alphaGoal_max}) {
        to.*field = from.*field;
    }
    to.cloud_colorGoal = from.cloud_colorGoal;
}

void RestoreSwitch(const char* key, ui::Toggle* toggle) {
    // OnFrame reads the key and not the toggle, so a first run must store the default, which is
    // on.
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, 1);
    if (toggle) toggle->SetOn(Prefs::GetInt(key) == 1);
}

} // namespace

void LightingHandler::OnCreate() {
    WP.intensity = 1.4f;
    WP.intensityGoal = 1.5f;
}

void LightingHandler::Begin() {
    // The flag is raised before the work because SetTime below calls Begin again; otherwise the
    // two would call each other without end.
    if (std::exchange(begun_, true)) return;
    WP.cloud_density = 0.5f;
    RestoreSwitch(kAutoDayNightKey, dayNightToggle);
    RestoreSwitch(kAutoWeatherKey, weatherToggle);
    if (carMat) carMat->SetTexture("_ReflectionMap", Environment::Get().reflection);
    SetTime(kStartHour);
}

void LightingHandler::SetTime(float t) {
    Begin();
    TimeOfDay = t;
    ApplyLighting();
}

void LightingHandler::SetWeather(Weather w) {
    Begin();
    // Snow is played as sunny, so the tables below are not indexed with it.
    weather = w == Weather::snowy ? Weather::sunny : w;
    if (Preset) CopyGoals(Preset->weather[static_cast<int>(weather)], WP);
    if (weather == Weather::thunder) {
        thunderDuration = 0;
        thunderGoal = kFirstFlashSeconds;
    } else {
        thunderIntensity = 0;
    }
    // UpdateClouds overwrites these bounds at night, so the weather's own pair is kept for a sunny
    // day to take back.
    lastCloudAlpha_min = WP.cloud_alphaGoal_min;
    lastCloudAlpha_max = WP.cloud_alphaGoal_max;
    shadowStrengthGoal = kShadowStrengths[static_cast<int>(weather)];
    if (sky) sky->SetFloat("_SunSize", weather == Weather::sunny ? 0.05f : 0);
    if (particle && weather != Weather::sunny) particle->Play();
    if (auto* spawner = SpawnCar::ins()) spawner->SetFrictions(IsRainy());
}

void LightingHandler::SetWeather_PausePanel(int id) {
    ShowOnly(selectObject, id);
    SetWeather(static_cast<Weather>(CF::WeatherConvertor(id)));
}

void LightingHandler::AutoDayNight() {
    if (dayNightToggle) Prefs::SetInt(kAutoDayNightKey, dayNightToggle->IsOn());
}

void LightingHandler::AutoWeather() {
    if (weatherToggle) Prefs::SetInt(kAutoWeatherKey, weatherToggle->IsOn());
}

void LightingHandler::ChangeTimeOfDayBySlider() {
    if (slider) SetTime(slider->Value() * kHoursPerDay);
}

void LightingHandler::SynceTime() {
    if (slider) slider->SetValue(TimeOfDay / kHoursPerDay);
}

void LightingHandler::OnTunnel(bool con) {
    onTunnel = con;
    SetShown(particle, !con);
    if (particle) particle->Play();
}

void LightingHandler::MuteRain(bool con) {
    if (particleAc) particleAc->mute = con;
}

void LightingHandler::OnFrame() {
    if (!Preset) return;
    if (Prefs::GetInt(kAutoDayNightKey) == 1) TimeOfDay += timeLerpSpeed * Time::Delta();
    TimeOfDay = Wrap(TimeOfDay, kHoursPerDay);
    if (Prefs::GetInt(kAutoWeatherKey) == 1) AdvanceWeather();
    Glide(WP.intensity, WP.intensityGoal, weatherIntensityLerpSpeed);
    UpdateRoads();
    UpdateThunder();
    UpdateRain();
    // Reset on each frame of the night, so the glide lifts it by one step at most and the shadows
    // fade in from nothing after dawn.
    if (isNight) shadowStrength = 0;
    Glide(shadowStrength, shadowStrengthGoal, weatherIntensityLerpSpeed);
    UpdateClouds();
    ApplyLighting();
}

void LightingHandler::AdvanceWeather() {
    WP.duration -= Time::Delta();
    // SetWeather refills `duration` from the preset, so a draw that repeats the weather still
    // starts a new span.
    if (WP.duration <= 0) SetWeather_PausePanel(static_cast<int>(NextWeather(weather, CF::GetRandomValue(0, 100))));
}

void LightingHandler::UpdateRoads() {
    Glide(WP.spacular, WP.spacularGoal, weatherSpacularLerpSpeed);
    for (const MaterialPtr& surface : road) {
        // The last material is capped: a gloss of 0.6 leaves it at 0.1. Addresses are compared, so
        // the loop has to run by reference; a copy would match nothing.
        surface->SetFloat("_GlossMapScale",
                          &surface == &road.back() ? Clamp(WP.spacular, 0.0f, kPavingGloss) : WP.spacular);
    }
}

void LightingHandler::UpdateThunder() {
    // The fade comes before a new flash, so that a flash shows at full strength on its first
    // frame. One of brightness 4 is gone after two seconds.
    if (thunderIntensity > 0)
        thunderIntensity = Clamp(thunderIntensity - kFlashFade * Time::Delta(), 0.0f, kBrightestFlash);
    if (weather != Weather::thunder) return;
    thunderDuration += Time::Delta();
    if (thunderDuration < thunderGoal) return;
    thunderGoal = Lightning::SecondsToNext();
    thunderDuration = 0;
    // In a tunnel the thunder is still played, without a flash.
    if (!onTunnel) thunderIntensity = Lightning::Brightness();
    Lightning::PlayThunder();
}

void LightingHandler::UpdateRain() {
    Glide(WP.maxParticle, WP.maxParticleGoal, particleMaxParticleLerpSpeed);
    Glide(WP.rateOverTime, WP.rateOverTimeGoal, particleROTLerpSpeed);
    Glide(WP.speedModifier, WP.speedModifierGoal, particleSpeedModifierLerpSpeed);
    Glide(WP.volume, WP.volumeGoal, particleVolumeLerpSpeed);
    if (particle) {
        particle->simulationSpeed = kRainSimulationSpeed;
        particle->maxParticles = static_cast<int>(WP.maxParticle);
        particle->rate = std::trunc(WP.rateOverTime);
        particle->speedFactor = WP.speedModifier;
        particle->startColor.a = WP.alphaGoal;
    }
    // The setting works as a percentage: 50 turns a volume of 0.8 into 0.4.
    if (particleAc) particleAc->volume = WP.volume * static_cast<float>(Prefs::GetInt("sound_sfx")) / 100;
}

void LightingHandler::UpdateClouds() {
    const float step = cloudLerpSpeed * 10 * Time::Delta();
    // A signed pace for the alpha below, falling towards -1 after 18 h and rising towards 1
    // otherwise. The clamp throws away the opposite sign, so each turn begins from 0 at once.
    cloudColor = TimeOfDay > kEveningHour ? Clamp(cloudColor - step, -1.0f, 0.0f) : Clamp01(cloudColor + step);
    Glide(WP.cloud_density, WP.cloud_densityGoal, 2 * cloudLerpSpeed);

    const bool sunny = weather == Weather::sunny;
    if (isNight) {
        // Equal bounds pin the alpha to this one value.
        WP.cloud_alphaGoal_min = WP.cloud_alphaGoal_max = sunny ? kClearNightClouds : kOvercastNightClouds;
    } else if (sunny) {
        WP.cloud_alphaGoal_min = lastCloudAlpha_min;
        WP.cloud_alphaGoal_max = lastCloudAlpha_max;
    }
    float& alpha = WP.cloud_colorGoal.a;
    alpha = Clamp(alpha + cloudColor * 5 * Time::Delta(), WP.cloud_alphaGoal_min, WP.cloud_alphaGoal_max);

    if (!cloudMat) return;
    cloudMat->SetFloat("_Density", WP.cloud_density);
    cloudMat->SetColor("_CloudColor", Lerp(cloudMat->GetColor("_CloudColor"), WP.cloud_colorGoal, cloudColorLerpSpeed));
}

void LightingHandler::ApplyLighting() {
    if (!Preset || !sunLight || !moonLight) return;
    const float t = TimeOfDay, dayFraction = t / kHoursPerDay;
    isNight = t <= Preset->day || t >= Preset->night;
    // The thickness grows from 15 h on: at 19.5 h it is 0.78 + 5 * 4.5 / 9 = 3.28.
    if (sky) sky->SetFloat("_AtmosphereThickness", 0.78f + (t < 15 ? 0 : 5 * (t - 15) / 9));
    ApplyBrightness();

    const float windowFactor = weather == Weather::sunny ? 1.7f : 3.5f;
    // The moon is switched further down, so the windows follow nightfall one call later. In sunny
    // weather an intensity of 0.4 glows at 0.68; 0.8 is the ceiling.
    const float glow = moonLight->Owner().ActiveSelf() ? Clamp(WP.intensity * windowFactor, 0.0f, 0.8f) : 0;
    for (const MaterialPtr& windows : home) windows->SetColor("_EmissionColor", {glow, glow, glow, glow});
    if (std::exchange(last_isNight, isNight) != isNight) {
        SetShown(flaers, isNight);
        carReflectionGoal = isNight ? 0.55f : 0.25f;
    }
    ApplyReflections();

    sunLight->shadowStrength = moonLight->shadowStrength = shadowStrength;
    Environment::Get().ambient = Preset->DirectionalColor.Evaluate(dayFraction);
    Environment::Get().flash = thunderIntensity;
    sunLight->color = Preset->AmbientColor.Evaluate(dayFraction);
    // The first angle is 0 at 6 h, 90 at noon and 180 at 18 h.
    sunLight->Owner().SetEuler({dayFraction * 360 - 90, 60, 60});
    SetShown(moonLight, isNight);
    SetShown(sunLight, !isNight);
    if (isNight) moonLight->color = sunLight->color;
}

// Sun and moon hand over through two hours of twilight on either side of `day` and `night`. With
// `day` at 6, the moon has half its share at 5 h, the sun starts from nothing at 6 h and has half
// at 7 h. A full moon share is a third of the sun's, and a flash is added undivided to both.
void LightingHandler::ApplyBrightness() {
    constexpr float kTwilight = 2; // hours
    const float t = TimeOfDay, day = Preset->day, night = Preset->night;
    const auto sun = [this](float share) { sunLight->intensity = thunderIntensity + share * WP.intensity; };
    const auto moon = [this](float share) { moonLight->intensity = thunderIntensity + share * WP.intensity / 3; };
    const auto within = [t](float from, float to) { return t >= from && t < to; };
    if ((t > 0 && t < day - kTwilight) || within(night + kTwilight, kHoursPerDay)) {
        moon(1);
    } else if (within(day - kTwilight, day)) {
        moon((day - t) / kTwilight);
        sunLight->intensity = 0;
    } else if (within(day, day + kTwilight)) {
        sun((t - day) / kTwilight);
    } else if (within(night - kTwilight, night)) {
        sun((night - t) / kTwilight);
        moonLight->intensity = 0;
    } else if (within(night, night + kTwilight)) {
        moon((t - night) / kTwilight);
    } else {
        sun(1);
    }
}

void LightingHandler::ApplyReflections() {
    if (carReflection != carReflectionGoal) {
        carReflection = Lerp(carReflection, carReflectionGoal, speedddd * Time::Delta());
        if (carMat) carMat->SetFloat("_ReflectionStrength", carReflection);
    }
    // Reflections sink on a night without rain and recover otherwise; from 1.0 down to 0.5 takes
    // about 4.2 seconds.
    const float perSecond = isNight && !IsRainy() ? -0.12f : 0.12f;
    reflectionIntensity = Clamp(reflectionIntensity + perSecond * Time::Delta(), 0.5f, 1.0f);
    Environment::Get().reflectionIntensity = reflectionIntensity;
}

} // namespace ruvo
