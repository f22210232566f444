/*
 * Sets up the light, weather and rain of the driving scene and the pause menu rows that control
 * them. `BuildSky` makes the `LightingHandler` and hands it the lights, the materials and the rain
 * that it is to change. `BuildWeatherControls` runs later, finds that handler through `ins()` and
 * gives it its slider, toggles and selection marks. `RainRig` works on its own, moving the rain
 * after the camera each frame.
 */
#include "scenes/driving/SkyBuilder.h"

#include "art/effects/Particles.h"
#include "art/sky/Sky.h"
#include "art/sound/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/world/LightingHandler.h"
#include "game/world/TunnleHandler.h"
#include "scenes/kit/Inputs.h"

namespace ruvo::scenes {
namespace {

/// Keeps the sheet of rain in front of the camera, and slants it against the way that the camera moves.
class RainRig final : public Component {
public:
    void OnAfterFrame() override {
        constexpr float kAhead = 9, kUpstream = 6.5f, kFallSpeed = 30, kFastest = 70; // metres, and per second
        const Camera* camera = Camera::Main();
        // A paused game has a delta of zero, by which the speed below would be divided.
        if (!camera || Time::Delta() <= 0) return;
        const Vec3 eye = camera->Owner().Position();
        // The exchange stores the new position and returns the old one in a single step. `Flat`
        // drops the vertical part, so hills and jumps don't tilt the rain.
        const Vec3 velocity = Flat(eye - std::exchange(lastEye_, eye)) / Time::Delta();
        // The wind is the camera's motion reversed, and it closes a share of the gap each frame:
        // about 7 percent at 60 frames a second. The limit keeps a jump of the camera, as on the
        // first frame or after a respawn, from laying the rain flat.
        wind_ = Lerp(wind_, -ClampLength(velocity, kFastest), 4 * Time::Delta());
        // At rest this is {3, -30, 0}, a lean of about 6 degrees. At 30 metres per second along z
        // the wind adds -30 there, and the rain comes at the camera at about 45 degrees.
        const Vec3 fall = Normalized(wind_ + Vec3{3, -kFallSpeed, 0});
        // The sheet stands 9 metres ahead and 6.5 back along the fall, so that the drops pass
        // through the view instead of starting in it. The right-hand rotation applies first: it
        // turns the sheet level, and the other then tilts it.
        Owner().SetPose(eye + camera->Owner().Forward() * kAhead - fall * kUpstream,
                        Quat::FromTo(-kUp, fall) * Quat::FromEuler(90, 0, 0));
    }

private:
    Vec3 lastEye_, wind_;
};

void AddRain(Object& sky, LightingHandler& lighting) {
    Object& rain = sky.AddChild("Rain");
    rain.Add<RainRig>();
    lighting.particle = rain.Add<ParticleSystem>(art::Rain());
    auto& sound = rain.Add<AudioSource>();
    sound.clip = art::SoundClip(art::Sound::Rain);
    // The sound runs silently from the start, so the handler needs to change nothing but its
    // volume.
    sound.loop = sound.playOnEnable = true;
    sound.volume = 0;
    lighting.particleAc = sound;
    // A shower sets in over about three seconds.
    lighting.particleMaxParticleLerpSpeed = 400;
    lighting.particleROTLerpSpeed = 80;
    lighting.particleVolumeLerpSpeed = 0.25f;
}

std::string ClockText(float dayFraction) {
    // Rounds to whole minutes before splitting, so that the minutes can't come out as 60: 0.26 of
    // a day is 374.4 minutes, then 374, and reads 06:14.
    const int minutes = RoundToInt(dayFraction * kHoursPerDay * 60);
    return Format("{:02}:{:02}", minutes / 60, minutes % 60);
}

void AddTimeRow(Object& column, LightingHandler& lighting) {
    Object& row = kit::Row(column, Item(0, 64));
    kit::Icon(row, "theme-light-dark", Item(52, 52), kit::kGold);
    lighting.slider = kit::Slider(row, "TimeOfDay", Grow(1, 48));
    // Held as a `Ref` and tested before use, because the callback belongs to the slider and may
    // run when the label is gone.
    const Ref<ui::Text> clock = kit::Label(row, ClockText(0), Item(130), kit::kHeading);
    lighting.slider->onChanged.Add([clock](float value) {
        if (clock) clock->text = ClockText(value);
        kit::Call (&LightingHandler::ChangeTimeOfDayBySlider)();
    });
}

void AddWeatherRow(Object& column, LightingHandler& lighting) {
    const struct {
        const char* name;
        const char* icon;
        kit::Words caption;
        Color hue;
    } choices[] = {{"WeatherSunny", "weather-sunny", {"SUNNY", "آفتابی"}, kit::kGold},
                   {"WeatherCloudy", "weather-cloudy", {"CLOUDY", "ابری"}, kit::kMuted},
                   {"WeatherRainy", "weather-pouring", {"RAINY", "بارانی"}, kit::kInfo},
                   {"WeatherThunder", "weather-lightning", {"THUNDER", "طوفانی"}, kit::kViolet}};
    Object& row = kit::Row(column, Grow(), 14);
    for (const auto& choice : choices) {
        // The count is taken before this card's mark is added, so it is the card's own index: 0
        // for sunny up to 3 for thunder. It matches the mark's place in `selectObject` as long as
        // that list starts empty, and reordering the choices changes the number sent for each
        // weather.
        const auto choose = kit::Call(&LightingHandler::SetWeather_PausePanel, Count(lighting.selectObject));
        Object& card = kit::Card(row, choice.name, Grow(), kit::Washed(choice.hue), choose).Owner();
        kit::Icon(card, choice.icon, Center(0, -20, 80, 80));
        kit::Label(card, choice.caption, BottomBand(10, 38, 8), kit::kLabel.Sized(24));
        lighting.selectObject.push_back(kit::Hidden(kit::Shape(card, Fill(), kit::kChosen)).Owner());
    }
}

// `store` is the handler's method to call on a change. The toggle's new value isn't passed to it.
ui::Toggle& AddSwitch(Object& column, const char* name, const kit::Words& words, void (LightingHandler::*store)()) {
    ui::Toggle& toggle = kit::Switch(column, name, Item(0, 56), words);
    toggle.onChanged.Add([store](bool) { kit::Call(store)(); });
    return toggle;
}

} // namespace

LightingHandler& BuildSky(const WeatheredWorld& world) {
    // The sky comes first, as the lights and materials are read from the environment right after
    // it.
    Object& sky = art::AddSky();
    const Environment& environment = Environment::Get();
    sky.Add<TunnleHandler>();
    auto& lighting = sky.Add<LightingHandler>();
    lighting.Preset = LightingPreset::Load();
    lighting.sunLight = environment.sun;
    lighting.moonLight = environment.moon;
    lighting.sky = environment.sky;
    lighting.cloudMat = environment.clouds;
    lighting.road = world.roads;
    lighting.home = world.windows;
    lighting.flaers = world.nightLamps;
    lighting.carMat = world.carPaint;
    lighting.weatherSpacularLerpSpeed = 0.3f;
    AddRain(sky, lighting);

    // The handler leaves these alone until night first falls, so the scene starts as by day.
    SetShown(world.nightLamps, false);
    if (world.carPaint) world.carPaint->SetFloat("_ReflectionStrength", 0.25f);
    // Current value and goal both match the 0.25 set on the paint, so no fade runs at the start.
    lighting.carReflection = lighting.carReflectionGoal = 0.25f;
    lighting.shadowStrength = lighting.reflectionIntensity = 1;
    return lighting;
}

void BuildWeatherControls(Object& parent) {
    LightingHandler* lighting = LightingHandler::ins();
    // Without a handler the parent stays empty.
    if (!lighting) return;
    Object& column = kit::Column(parent, Fill());
    AddTimeRow(column, *lighting);
    lighting->dayNightToggle = AddSwitch(column, "AutoDayNight", {"Automatic day and night", "شب و روز خودکار"},
                                         &LightingHandler::AutoDayNight);
    AddWeatherRow(column, *lighting);
    lighting->weatherToggle =
        AddSwitch(column, "AutoWeather", {"Automatic weather", "آب و هوای خودکار"}, &LightingHandler::AutoWeather);
}

} // namespace ruvo::scenes
