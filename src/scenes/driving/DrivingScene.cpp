/*
 * Assembles the driving scene in order of dependence: services and world, then camera, cars and
 * game rules, then the screens. The `camera`, `spawner`, `gp` and `shell` made on the way are
 * passed to the later builders, so a step can't move ahead of the one that makes its arguments.
 */
#include "scenes/driving/DrivingScene.h"

#include "game/gameplay/GP.h"
#include "game/gameplay/PosHandler.h"
#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/Kovra_Camera.h"
#include "scenes/cars/DrivingRig.h"
#include "scenes/common/CommonServices.h"
#include "scenes/common/SettingsScreen.h"
#include "scenes/driving/CarSpawner.h"
#include "scenes/driving/MusicScreen.h"
#include "scenes/driving/WorldBuilder.h"
#include "scenes/hud/Hud.h"
#include "scenes/missions/MissionsBuilder.h"
#include "scenes/online/OnlineScreens.h"
#include "scenes/store/StoreScreens.h"
#include "scenes/tutorial/TutorialCourse.h"

namespace ruvo::scenes {

void BuildDrivingScene() {
    BuildSceneServices();
    // The world also brings the `LightingHandler`. It has to exist before the weather rows of the
    // pause menu are built, because `BuildWeatherControls` adds nothing without it.
    BuildWorld();

    Object& game = Object::Make("Gameplay");
    // One camera serves the spawner, `GP` and `PosHandler`, which therefore all follow the same
    // view.
    Kovra_Camera& camera = BuildCameraRig();
    SpawnCar& spawner = BuildCarSpawner(game, camera);
    GP& gp = game.Add<GP>();
    gp.cam = camera;
    game.Add<PosHandler>().cameraTransform = camera.Owner();
    BuildMissions(gp, spawner);
    BuildFreeRiders(game);

    // Handlers sit on `screens`, which stays active; `hud` covers the screen.
    Object& screens = Object::Make("Screens");
    const HudShell shell = BuildHud(screens, gp, spawner);
    BuildMissionReadouts(shell);
    BuildDriftCombo(shell);
    BuildArrestScreens(shell);
    BuildChallengePanels(shell);
    BuildEmotePanel(shell);
    BuildMissionCard(shell);
    BuildCountdown(shell);
    BuildMusicScreen(screens);
    BuildSettingsScreen(screens);
    BuildLobby(shell);
    BuildPauseMenu(shell);
    BuildDrivingShop(screens);
    BuildEndPanel(shell);
    BuildConnectionOverlays(shell);
    BuildTutorialCourse(screens);
}

} // namespace ruvo::scenes
