#include "scenes/menu/MenuScene.h"

#include "game/playerdata/ActiveCars.h"
#include "scenes/common/CommonServices.h"
#include "scenes/common/SettingsScreen.h"
#include "scenes/menu/LanguageScreen.h"
#include "scenes/menu/MenuScreens.h"

namespace ruvo::scenes {

void BuildMenuScene() {
    BuildSceneServices();
    const MenuShell shell = BuildMenuShell();
    shell.screens.Add<ActiveCars>();

    BuildSettingsScreen(shell.screens);
    BuildLanguageScreen(shell.screens);
    BuildNameDialog(shell);
    BuildAvatarDialog(shell);
    BuildQuitDialog(shell);
    BuildRateDialog(shell);
    BuildLeaderboardScreen(shell);
    BuildSeasonTrackScreen(shell);

    BuildModesScreen(shell); // after the league's and the duel's screens, whose buttons it holds
    WatchMenuForHints(shell); // last: it lists the screens above
}

} // namespace ruvo::scenes
