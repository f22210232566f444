#include "bench/CameraSight.h"
#include "engine/core/Random.h"
#include "engine/core/Run.h"
#include "engine/input/Input.h"
#include "game/vehicle/Kovra_Settings.h"
#include "game/world/LightingHandler.h"
#include "play/Autopilot.h"
#include "play/Shortcuts.h"

namespace ruvo::bench {
namespace {

/// Now and then takes the keys from the driver, as a restless player does: backs into what is behind, swerves onto the
/// pavement, or resets the car.
class Restless {
public:
    explicit Restless(int seed) : draws_(static_cast<std::uint64_t>(seed)) {}

    /// Before each frame, after the driver; true while it holds the keys.
    void Meddle() {
        constexpr double kCalm = 12, kFit = 2.5; // seconds
        clock_ += Run::kFrame;
        Input& keys = Input::Get();
        if (clock_ < kCalm) return;
        if (clock_ >= kCalm + kFit) {
            clock_ = 0;
            fit_ = draws_.Int(0, 2);
            steer_ = draws_.Float(-1, 1);
            return;
        }
        keys.SetKey(Key::Left, steer_ < -0.3f);
        keys.SetKey(Key::Right, steer_ > 0.3f);
        keys.SetKey(Key::Up, fit_ == 1);
        keys.SetKey(Key::Down, fit_ == 0);
        const bool firstFrame = clock_ < kCalm + Run::kFrame;
        keys.SetKey(Kovra_Settings::Instance().resetKB, fit_ == 2 && firstFrame);
    }

private:
    RandomStream draws_;
    double clock_ = 0;
    int fit_ = 0;
    float steer_ = 0;
};

} // namespace

void Sight() {
    constexpr double kMinutes = 4; // under each sky
    struct Sky {
        float hour;
        Weather weather;
    };
    constexpr Sky kSkies[] = {{11, Weather::sunny}, {23, Weather::sunny}, {17, Weather::rainy}};
    CameraSight sight;
    int seed = 1;
    for (const Sky& sky : kSkies) {
        play::Session game({.player = "{}", .seed = seed});
        play::EnterFreeRide(game);
        LightingHandler::ins()->SetTime(sky.hour);
        LightingHandler::ins()->SetWeather(sky.weather);
        play::Autopilot driver;
        driver.roams = true;
        Restless player(seed++);
        game.beforeFrame.Add([&] {
            driver.Drive();
            player.Meddle();
        });
        for (auto frames = std::llround(kMinutes * 60 / Run::kFrame); frames > 0; --frames) {
            game.Frame();
            sight.Sample();
        }
    }
    sight.Report();
}

} // namespace ruvo::bench
