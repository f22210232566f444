/*
 * Plays the game through scripted sessions and checks that the sky, the rain and the car's lights
 * agree on what is going on. The first three tests enter a free ride or a race, change one cause,
 * let time pass and read the result from the live instances. Sky() dereferences the current
 * handler, so it is called only after a ride has begun. The last test needs no session and calls
 * the tunnel triggers by hand.
 */
#include "art/world/WorldLayout.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/gameplay/CarLightChangeSprite.h"
#include "game/gameplay/Driving.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/world/LightingHandler.h"
#include "game/world/MiniMap.h"
#include "game/world/TunnleHandler.h"

namespace ruvo::driving {
namespace {

LightingHandler& Sky() { return *LightingHandler::ins(); }

TEST(SkyInPlay, ThePauseMenuSetsNightAndThunderAndKeepsItsSwitches) {
    Session game({.player = "{}"});
    EnterFreeRide(game);
    EXPECT_NEAR(Sky().TimeOfDay, 10, 0.1f);
    EXPECT_FALSE(IsShown(Sky().flaers));

    game.Do("tap HudPause \n wait 1");
    // The slider holds a fraction of the day: 10 o'clock is 10/24, or about 0.417, and the 0.875
    // set next is 0.875 * 24 = 21:00.
    EXPECT_NEAR(Sky().slider->Value(), 10.0f / 24, 0.01f);
    Sky().slider->SetValue(0.875f);
    game.Do("wait 0.1 \n expect 21:00 \n tap WeatherThunder \n tap AutoDayNight \n tap AutoWeather");
    EXPECT_TRUE(IsShown(Sky().moonLight) && IsShown(Sky().flaers) && IsShown(Sky().selectObject[3]));
    EXPECT_GT(Sky().home[0]->GetColor("_EmissionColor").r, 0.5f);
    EXPECT_TRUE(Sky().particleAc->mute);
    game.Tap("PauseResume");
    EXPECT_TRUE(game.WaitUntil([] { return Sky().thunderIntensity > 1.5f; }, 0.3));
    game.Wait(3);
    // Exact, unlike the first look at the clock: with the automatic day switched off, three
    // seconds of driving must not move the hour.
    EXPECT_EQ(Sky().TimeOfDay, 21);
    EXPECT_TRUE(Sky().particleAc->IsPlaying() && !Sky().particleAc->mute && Sky().particleAc->volume > 0.2f);

    game.Restart();
    EnterFreeRide(game);
    game.Wait(1);
    // The two switches outlive the restart, but the chosen hour does not: the ride begins at 10
    // again.
    EXPECT_FALSE(Sky().dayNightToggle->IsOn() || Sky().weatherToggle->IsOn());
    EXPECT_EQ(Sky().TimeOfDay, 10);
}

TEST(SkyInPlay, ARaceKeepsItsAnnouncedHourAndWeather) {
    Session game({.player = "{}"});
    LeagueRaceData race;
    race.dayTime = 3;
    race.weather = 2;
    EnterRace(game, GameModeType::league_race, race);
    game.Wait(2);
    EXPECT_NEAR(Sky().TimeOfDay, 21, 0.1f);
    EXPECT_EQ(Sky().weather, Weather::rainy);
    EXPECT_TRUE(IsShown(Sky().flaers) && Car().onRain);
}

TEST(SkyInPlay, ATunnelKeepsOutTheRainAndLeavesTheLightsOn) {
    Session game({.player = "{}"});
    EnterFreeRide(game);
    Sky().SetWeather(Weather::rainy);
    // One flag drives all three checks, so rain, camera and car must change over together.
    const auto expectInside = [](bool inside) {
        EXPECT_EQ(Sky().particle->Particles().empty(), inside);
        EXPECT_EQ(SpawnCar::ins()->cam->ARV->Enabled(), inside);
        EXPECT_EQ(Car().onRain, !inside);
    };
    game.Wait(1);
    expectInside(false);
    EXPECT_FALSE(CarLightChangeSprite::ins()->isOn);

    const art::Volume& tunnel = art::World().tunnels.front();
    PutCar(tunnel.centre.position, tunnel.centre.yaw);
    game.Wait(2);
    expectInside(true);
    EXPECT_TRUE(CarLightChangeSprite::ins()->isOn);

    const art::Place& street = art::World().city.spawns[1];
    PutCar(street.position, street.yaw);
    game.Wait(1);
    expectInside(false);
    // Leaving the tunnel brings the rain back but does not put the lights out.
    EXPECT_TRUE(CarLightChangeSprite::ins()->isOn);

    const Object& map = *MiniMap::ins()->cameraTransform;
    EXPECT_LT(Length(Flat(map.Position() - street.position)), 1);
    // The map's up direction follows the street that the car faces, so the map turns with the car.
    EXPECT_LT(AngleBetween(map.Up(), street.Forward()), 2);
}

TEST(Tunnels, OverlappingVolumesEndInside) {
    ruvo::Run run;
    const auto& handler = Object::Make("Tunnels").Add<TunnleHandler>();
    auto &first = Object::Make("First").Add<Tunnle>(), &second = Object::Make("Second").Add<Tunnle>();
    auto& car = Object::Make("Car", nullptr, false).Add<BoxCollider>();
    first.OnTriggerEnter(car);
    EXPECT_FALSE(handler.onTunnle) << "only the player's car counts";

    car.Owner().tag = Tags::kCurrentCar;
    first.OnTriggerEnter(car);
    second.OnTriggerEnter(car);
    // The car is still in the second volume. A plain flag, cleared by whichever exit comes first,
    // would report it outside here.
    first.OnTriggerExit(car);
    run.Advance(0.15);
    EXPECT_TRUE(handler.onTunnle);
    second.OnTriggerExit(car);
    run.Advance(0.5);
    EXPECT_FALSE(handler.onTunnle);
}

} // namespace
} // namespace ruvo::driving
