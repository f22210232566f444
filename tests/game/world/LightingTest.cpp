/*
 * Steps day, night and weather lighting through simulated time and reads the outcome back from
 * lights, materials and particles. The fixture builds a sky and turns the automatic clock and
 * weather off in the preferences, so its tests start from a sunny sky that changes only on
 * request. The later tests make their own Run and objects, and cover a start without those
 * preferences, a second lighting manager and a curve-driven day. Setting an hour or a weather
 * shows its effect only after frames have run, so each check follows a Frame or Advance.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Run.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "game/world/DLP.h"
#include "game/world/DayNightCycle.h"
#include "game/world/LightingHandler.h"
#include "game/world/LightingManager.h"
#include "game/world/RealTimeLights.h"
#include "platform/Prefs.h"
#include "scenes/driving/SkyBuilder.h"

namespace ruvo {
namespace {

/// The driving scene's sky alone, with the clock and the weather standing still.
struct Lighting : testing::Test {
    ruvo::Run run;
    MaterialPtr road = Material::Lit(), paving = Material::Lit(), windows = Material::Lit(), paint = Material::Lit();
    Object& lamps = Object::Make("Lamps");
    // Initialised last, because it takes the materials and lamps above and members are constructed
    // in the order they are declared.
    LightingHandler& sky = scenes::BuildSky({{road, paving}, {windows}, lamps, paint});

    Lighting() {
        platform::Prefs::SetInt("autodaynight", 0);
        platform::Prefs::SetInt("autoweather", 0);
        sky.SetWeather(Weather::sunny);
        run.Advance(1);
    }
};

// The table pins both edges of the day: 6 is still night and 7 is day, 17 is still day and 18 is
// night. At 18 the moon is already shown with intensity 0, so visibility and brightness are
// checked separately.
TEST_F(Lighting, SunAndMoonFollowTheHour) {
    const struct {
        float hour;
        bool night;
        float brightness;
    } cases[] = {{2, true, 0.5f},    {5, true, 0.25f}, {6, true, 0.25f},  {7, false, 0.75f}, {12, false, 1.5f},
                 {17, false, 0.75f}, {18, true, 0},    {19, true, 0.25f}, {21, true, 0.5f}};
    for (const auto& [hour, night, brightness] : cases) {
        SCOPED_TRACE(hour);
        sky.SetTime(hour);
        run.Frame();
        EXPECT_EQ(IsShown(sky.moonLight), night);
        EXPECT_EQ(IsShown(sky.sunLight), !night);
        EXPECT_EQ(lamps.ActiveSelf(), night);
        EXPECT_FLOAT_EQ((night ? sky.moonLight : sky.sunLight)->intensity, brightness);
        EXPECT_FLOAT_EQ(windows->GetColor("_EmissionColor").r, night ? 0.8f : 0);
        // By day the sunlight must point downwards. At night the check passes without looking at
        // the sun.
        EXPECT_TRUE(night || sky.sunLight->Owner().Forward().y < 0);
    }
}

TEST_F(Lighting, RainSetsInWithoutOvershootingAndFadesAgain) {
    const WeatherPreset& rainy = sky.Preset->weather[2];
    sky.SetWeather_PausePanel(2);
    for (int frame = 0; frame < 100; ++frame) {
        // A hundred steps of 0.07 s make 7 s of fading. The particle count climbs to its goal
        // while the intensity sinks to its own, so the two limits face opposite ways, and a step
        // past either goal stops the test at once.
        run.Frame(0.07);
        ASSERT_LE(sky.WP.maxParticle, rainy.maxParticleGoal);
        ASSERT_GE(sky.WP.intensity, rainy.intensityGoal);
    }
    EXPECT_EQ(sky.WP.maxParticle, rainy.maxParticleGoal);
    EXPECT_GT(sky.particle->Particles().size(), 500u);
    EXPECT_EQ(road->GetFloat("_GlossMapScale"), rainy.spacularGoal);
    // Both materials went into the same group of BuildSky, yet the rain's gloss may reach only the
    // road.
    EXPECT_EQ(paving->GetFloat("_GlossMapScale"), 0.1f);

    sky.SetWeather_PausePanel(4);
    sky.SetTime(23);
    run.Advance(8);
    EXPECT_EQ(sky.weather, Weather::sunny);
    // Fading out leaves the system playing with no particles in it, rather than stopping it.
    EXPECT_TRUE(sky.particle->IsPlaying() && sky.particle->Particles().empty());
    EXPECT_EQ(Environment::Get().reflectionIntensity, 0.5f);
    EXPECT_NEAR(paint->GetFloat("_ReflectionStrength"), 0.55f, 1e-3f);
    EXPECT_LT(sky.moonLight->shadowStrength, 0.02f);
}

TEST_F(Lighting, ThunderFlashesAtOnceThenEvery15To25SecondsButNotInATunnel) {
    // Counts the time until thunderIntensity rises from one frame to the next. Starting at 99 lets
    // the first frame run whatever the intensity is. Without a rise the loop gives up at 30 s, so
    // a result of 30 or more means that no flash came.
    const auto secondsToFlash = [this] {
        float seconds = 0;
        for (float last = 99; seconds < 30 && sky.thunderIntensity <= last; seconds += ruvo::Run::kFrame) {
            last = sky.thunderIntensity;
            run.Frame();
        }
        return seconds;
    };
    sky.SetWeather(Weather::thunder);
    EXPECT_NEAR(secondsToFlash(), 0.1f, 0.02f);
    for (int flash = 0; flash < 5; ++flash) {
        EXPECT_GE(sky.sunLight->intensity, 2);
        // 20 give or take 5.02 is the range of 15 to 25 s, plus 0.02 s of slack for counting in
        // whole frames.
        EXPECT_NEAR(secondsToFlash(), 20, 5.02f);
    }
    sky.OnTunnel(true);
    EXPECT_GE(secondsToFlash(), 30);
}

TEST_F(Lighting, AutomaticWeatherTakesOnlyItsOwnSteps) {
    platform::Prefs::SetInt("autoweather", 1);
    std::set<std::pair<int, int>> steps;
    for (int change = 0; change < 2000; ++change) {
        const Weather from = sky.weather;
        // A duration of 0 makes the next frame choose the weather anew, so 2000 choices need only
        // 2000 frames.
        sky.WP.duration = 0;
        run.Frame();
        steps.emplace(static_cast<int>(from), static_cast<int>(sky.weather));
    }
    // The sets must be equal, so a forbidden step fails and so does an allowed one that never came
    // up. Weather 0 is entered and left only through 1: 0 to 2, 0 to 3, 2 to 0 and 3 to 0 are
    // absent.
    EXPECT_EQ(steps,
              (decltype(steps){
                  {0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}));
}

TEST(LightingStart, DoesNotOverwriteAnHourSetBeforeIt) {
    ruvo::Run run;
    LightingHandler& sky = scenes::BuildSky({});
    // The hour is set before the first frame, so start-up code that runs later must keep it. Ten
    // seconds then move the clock from 21 to about 21.1.
    sky.SetTime(21);
    run.Advance(10);
    EXPECT_NEAR(sky.TimeOfDay, 21.1f, 0.01f);
}

TEST(LightingManager, SwitchesLightsAndMaterialsForNightAndRain) {
    ruvo::Run run;
    Light& sun = Object::Make("Sun").Add<Light>();
    auto& dlp = Object::Make("Switcher").Add<DLP>();
    dlp.lenz = {Object::Make("Lamps", nullptr, false)};
    dlp.rain = Object::Make("Rain", nullptr, false);
    dlp.road = {Material::Lit()};
    dlp.glass = {Material::Lit()};
    dlp.rainyNormal = Texture::Make({});
    auto& manager = Object::Make("Manager").Add<LightingManager>();
    manager.moonLight = Object::Make("Moon").Add<Light>();
    manager.dynamicLightingPreset = dlp;
    manager.SetTime(7);
    run.Advance(1);
    EXPECT_EQ(manager.TimeOfDay, 7) << "without a preset the clock stands";

    manager.Preset = LightingPreset::Load();
    run.Frame();
    // The sun was never handed to the manager, which must light it all the same.
    EXPECT_NEAR(sun.intensity, 0.65f, 0.01f);
    manager.SetTime(22);
    run.Frame();
    EXPECT_TRUE(IsShown(dlp.lenz[0]) && !IsShown(&sun));
    EXPECT_FLOAT_EQ(dlp.glass[0]->GetColor("_EmissionColor").r, 1.3f);
    EXPECT_EQ(dlp.road[0]->GetFloat("_GlossMapScale"), 0.4f);

    manager.SetWeather(3);
    run.Advance(0.1);
    EXPECT_TRUE(IsShown(dlp.rain));
    EXPECT_EQ(dlp.road[0]->GetTexture("_BumpMap"), dlp.rainyNormal);
    EXPECT_GE(manager.moonLight->intensity, 2.65f);

    const float flash = manager.fireLightIntensity;
    manager.fireLightIntensityTiming = 2;
    manager.SetWeather(0);
    run.Advance(1);
    // In weather 0 the intensity must hold its last value for the whole second, although the
    // timing was set to 2.
    EXPECT_EQ(manager.fireLightIntensity, flash);
    EXPECT_FALSE(IsShown(dlp.rain));

    auto& reflections = Object::Make("Reflections").Add<RealTimeReflection>();
    reflections.lights = dlp.road;
    reflections.Do(2);
    EXPECT_TRUE(dlp.road[0]->HasKeyword("_GLOSSYREFLECTIONS_OFF"));
}

TEST(DayNightCycle, FollowsItsCurvesAndStartsOver) {
    ruvo::Run run;
    auto& cycle = Object::Make("Cycle").Add<DayNightCycle>();
    // Its fullDayLength is left as it was made, and its time must stay at 0.4 throughout.
    auto& frozen = Object::Make("Without a length").Add<DayNightCycle>();
    cycle.fullDayLength = 10;
    cycle.noon = {60, 0, 0};
    cycle.sun = Object::Make("Sun").Add<Light>();
    cycle.sunInstensity = Curve::Linear({{0.25f, 0}, {0.5f, 1}, {0.75f, 0}});
    // A day lasts 10 s, so each second adds 0.1. From 0.4 the first second leads to 0.5, the peak
    // of the curve and noon. Six more reach 1.1, which wraps to 0.1, where the curve gives 0 and
    // the sun is hidden. Two more reach 0.3, where it gives 0.2 and the sun is back.
    run.Advance(1);
    EXPECT_NEAR(cycle.sun->intensity, 1, 0.01f);
    EXPECT_NEAR(cycle.sun->Owner().Euler().x, 60, 0.5f);
    run.Advance(6);
    EXPECT_NEAR(cycle.time, 0.1f, 0.01f);
    EXPECT_FALSE(IsShown(cycle.sun));
    run.Advance(2);
    EXPECT_TRUE(IsShown(cycle.sun));
    EXPECT_EQ(frozen.time, 0.4f);
}

} // namespace
} // namespace ruvo
