/*
 * Ties a run to its platform: the environment and the screen are set on construction, before
 * `Start` registers and loads a scene, and window events reach the run as pauses and a quit.
 */
#include "app/Game.h"

#include "engine/core/Scenes.h"
#include "game/playerdata/CF.h"
#include "platform/Http.h"
#include "platform/Prefs.h"
#include "scenes/LastingRoot.h"
#include "scenes/driving/DrivingScene.h"
#include "scenes/menu/MenuScene.h"

namespace ruvo::app {

Game::Game(const platform::Environment& environment, std::uint64_t seed, Screen screen) : run_(seed) {
    platform::Install(environment);
    Screen::Get() = screen;
}

void Game::Start() {
    Scenes::Register(kMenuScene, [first = true]() mutable {
        // The flag lives in the lambda, so returning to the menu does not build the lasting root
        // again.
        if (std::exchange(first, false)) scenes::BuildLastingRoot();
        scenes::BuildMenuScene();
    });
    Scenes::Register(kDrivingScene, scenes::BuildDrivingScene);
    Scenes::LoadNow(kMenuScene);
}

void Game::SetMinimised(bool minimised) {
    if (std::exchange(minimised_, minimised) == minimised) return;
    run_.SendPause(minimised);
    platform::Prefs::Flush();
}

void Game::Quit() {
    constexpr float kFarewellSeconds = 2;
    run_.SendQuit();
    // After `SendQuit`, so that what the components save there is flushed too.
    platform::Prefs::Flush();
    platform::Http::Settle(kFarewellSeconds);
}

} // namespace ruvo::app
