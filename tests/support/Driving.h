#pragma once

#include "engine/core/Object.h"
#include "game/menu/LoadingScreen.h"
#include "game/playerdata/CF.h"
#include "play/Session.h"

namespace ruvo::test {

/// From the menu into an offline free ride, past the loading screen.
inline void StartFreeRide(play::Session& game) {
    LoadingScreen::ins()->SwitchMap(kDrivingScene);
    const auto arrived = [] { return CF::SceneIndex(kDrivingScene) && !IsShown(LoadingScreen::ins()->panel); };
    if (!game.WaitUntil(arrived, 20)) throw play::PlayError("the driving scene did not open");
}

} // namespace ruvo::test
