#include "bench/Handling.h"

#include "bench/Measure.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/PD_Cars.h"
#include "game/playerdata/SettingsHandler.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/world/Traffic_CarSpawner.h"
#include "play/Shortcuts.h"

namespace ruvo::bench {
namespace {

using play::Session;
using Car = Kovra_CarControllerV3;

/// High above the city and its fence, so that nothing but the pad is in the way.
constexpr float kPadHeight = 4500, kPadHalf = 6000;

struct Driver {
    int car = 0, level = 0;
    const char* name;

    std::string Document() const {
        const std::string stats = Format(
            R"({{"speed": {0}, "engine": {0}, "brake": {0}, "shiftTime": {0}, "nitro": {0}, "wheels": {0}}})", level);
        return Format(
            R"({{"noAds": true, "curCar": {0}, "cars": {{"{0}": {{"car": 1, "stats": {1}, "starPercent": {2}}}}}}})",
            car, stats, level);
    }
};

/// The slowest car as it is bought, and the fastest fully tuned.
constexpr Driver kDrivers[] = {{0, 0, "slowest"}, {69, kMaxTuningLevel, "fastest"}};

/// The steering choices of the settings, each of which the keys work; then a gamepad's keys, and its stick pushed all
/// the way, fed to the engine's input as a pad would.
constexpr struct {
    const char* name;
    int steering, device;
    bool stick = false;
} kMethods[] = {{"buttons", 0, 0}, {"wheel", 1, 0}, {"tilt", 2, 0}, {"gamepad", 0, 1}, {"stick", 0, 1, true}};

/// A level square of one ground, with the player's car alone on it in free ride.
class Pad {
public:
    explicit Pad(const Driver& driver) : game_({.player = driver.Document()}) {
        play::EnterFreeRide(game_);
        Traffic_CarSpawner::ins()->StopFind();
        SpawnCar::ins()->ResetOpponents();
        ground_ = &Object::Make("Pad");
        ground_->SetLayer(Layers::kGround);
        const float y = kPadHeight;
        ground_->Add<MeshCollider>(
            std::vector<Vec3>{
                {-kPadHalf, y, -kPadHalf}, {-kPadHalf, y, kPadHalf}, {kPadHalf, y, kPadHalf}, {kPadHalf, y, -kPadHalf}},
            std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
        game_.Wait(0.1);
    }

    Car& car() const { return *SpawnCar::PlayerController(); }
    Session& game() { return game_; }

    void Surface(const char* material) { ground_->Get<Collider>()->material.name = material; }

    /// Sets the car down at the pad's west edge heading east (or at its middle), at that speed, keys let go.
    void Start(float kmh, bool atEdge) {
        Keys(false, false, false);
        const float x = atEdge ? -kPadHalf + 200 : 0;
        play::PutCar({x, kPadHeight + 0.4f, 0}, 90, kmh);
        Car& driven = car();
        driven.currentGear = 0;
        while (driven.currentGear < driven.totalGears - 1 && kmh >= 0.7f * driven.gearSpeed[driven.currentGear])
            ++driven.currentGear;
    }

    void Keys(bool gas, bool right, bool left) const {
        Input& input = Input::Get();
        input.SetKey(Key::Up, gas);
        input.SetKey(Key::Right, right && stick == 0);
        input.SetKey(Key::Left, left);
        input.SetAxis(PadAxis::LeftX, right ? stick : 0);
    }

    /// Holds the speed with the gas, as a driver on a straight does, for so many seconds.
    void Cruise(float kmh, double seconds, bool right = false) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            Keys(car().speed < kmh, right, false);
            game_.Frame();
        }
    }

    /// While it is not 0, steering right pushes the gamepad's stick that far instead of pressing the key.
    float stick = 0;

    float Heading() const { return car().Owner().Euler().y; }

private:
    Session game_;
    Object* ground_ = nullptr;
};

/// Degrees that the heading has turned after `steer` seconds of the right key and a second more, cruising at `kmh`.
float Turned(Pad& pad, float kmh, double steer) {
    constexpr double kSettle = 1.5, kAfter = 1;
    pad.Start(kmh, true);
    pad.Cruise(kmh, kSettle);
    const float before = pad.Heading();
    pad.Cruise(kmh, steer, true);
    pad.Cruise(kmh, kAfter);
    return std::abs(DeltaAngle(before, pad.Heading()));
}

/// Seconds that the right key is held to turn a quarter at 60 km/h, and the radius of that quarter in metres.
std::pair<float, float> Corner(Pad& pad) {
    constexpr float kKmh = 60;
    pad.Start(kKmh, true);
    pad.Cruise(kKmh, 1.5);
    const float before = pad.Heading();
    const Vec3 start = pad.car().Owner().Position();
    double held = 0;
    while (held < 6 && std::abs(DeltaAngle(before, pad.Heading())) < 90) {
        pad.Cruise(kKmh, 1.0 / 60, true);
        held += 1.0 / 60;
    }
    const Vec3 travelled = pad.car().Owner().Position() - start;
    // A quarter circle of radius r ends r ahead and r to the side.
    return {static_cast<float>(held), (std::abs(travelled.x) + std::abs(travelled.z)) / 2};
}

} // namespace

void Tap() {
    constexpr double kTap = 0.2, kHold = 1;
    constexpr float kThird = 0.33f; // of the stick's travel
    float worstTap = 0, weakestHold = 1e9f, slowestCorner = 0, widestCorner = 0, worstNudge = 0;
    for (const Driver& driver : kDrivers) {
        Pad pad(driver);
        for (const auto& method : kMethods) {
            SettingsHandler::ins()->Controller(method.steering);
            SettingsHandler::ins()->ControllType(method.device);
            for (const float kmh : {60.0f, 140.0f}) {
                pad.stick = method.stick ? 1 : 0;
                const float tap = Turned(pad, kmh, kTap), hold = Turned(pad, kmh, kHold);
                std::printf("# %s car, %s, at %.0f km/h: tap %.2f, hold %.1f degrees\n", driver.name, method.name, kmh,
                            tap, hold);
                worstTap = std::max(worstTap, tap);
                if (kmh == 60) weakestHold = std::min(weakestHold, hold);
                if (!method.stick) continue;
                pad.stick = kThird;
                const float nudge = Turned(pad, kmh, kTap), lean = Turned(pad, kmh, kHold);
                std::printf("# %s car, a third of the stick at %.0f km/h: tap %.2f, hold %.1f degrees\n", driver.name,
                            kmh, nudge, lean);
                worstNudge = std::max(worstNudge, nudge);
                pad.stick = 1;
            }
            const auto [seconds, radius] = Corner(pad);
            std::printf("# %s car, %s, turns a quarter at 60 km/h in %.2f s, radius %.1f m\n", driver.name, method.name,
                        seconds, radius);
            slowestCorner = std::max(slowestCorner, seconds);
            widestCorner = std::max(widestCorner, radius);
        }
    }
    Report("tap_heading", worstTap, "deg");
    Report("hold_heading", weakestHold, "deg");
    Report("corner_hold", slowestCorner, "s");
    Report("corner_radius", widestCorner, "m");
    Report("stick_third_tap", worstNudge, "deg");
}

void Grass() {
    constexpr double kSettle = 20, kMeasured = 10, kLaunchLimit = 30;
    float worst = 0, worstSand = 0, slowestLaunch = 0, slowestSandLaunch = 0;
    for (const Driver& driver : kDrivers) {
        Pad pad(driver);
        // The gearbox may hunt between two gears on soft ground, so the speed is a mean over a while.
        const auto topSpeed = [&](const char* surface, float from) {
            pad.Surface(surface);
            pad.Start(from, true);
            pad.Cruise(1000, kSettle);
            double sum = 0;
            int frames = 0;
            for (; frames < kMeasured * 60; ++frames) {
                pad.Cruise(1000, 1.0 / 60);
                sum += pad.car().speed;
            }
            return static_cast<float>(sum / frames);
        };
        // Seconds from rest to 50 km/h on full gas: leaving the road costs speed, but the car still pulls away.
        const auto launch = [&](const char* surface) {
            constexpr float kLaunchKmh = 50;
            pad.Surface(surface);
            pad.Start(0, true);
            pad.Cruise(0, 0.5);
            double held = 0;
            for (; held < kLaunchLimit && pad.car().speed < kLaunchKmh; held += 1.0 / 60) pad.Cruise(1000, 1.0 / 60);
            return static_cast<float>(held);
        };
        const float asphalt = topSpeed("", pad.car().maxspeed);
        const float grass = topSpeed(Grounds::kGrass, asphalt);
        const float sand = topSpeed(Grounds::kSand, asphalt);
        const float roadLaunch = launch(""), grassLaunch = launch(Grounds::kGrass), sandLaunch = launch(Grounds::kSand);
        std::printf("# %s car: %.0f km/h on asphalt, %.0f on grass, %.0f on sand; 0-50 km/h in %.1f, %.1f, %.1f s\n",
                    driver.name, asphalt, grass, sand, roadLaunch, grassLaunch, sandLaunch);
        worst = std::max(worst, grass / asphalt);
        worstSand = std::max(worstSand, sand / asphalt);
        slowestLaunch = std::max(slowestLaunch, grassLaunch);
        slowestSandLaunch = std::max(slowestSandLaunch, sandLaunch);
    }
    Report("grass_top_speed", worst, "share");
    Report("sand_top_speed", worstSand, "share");
    Report("grass_launch", slowestLaunch, "s");
    Report("sand_launch", slowestSandLaunch, "s");
}

} // namespace ruvo::bench
