#include "scenes/menu/MenuScene.h"

#include "game/playerdata/ActiveCars.h"
#include "scenes/backend/BackendScreens.h"
#include "scenes/common/CommonServices.h"
#include "scenes/common/SettingsScreen.h"
#include "scenes/garage/GarageScreens.h"
#include "scenes/menu/LanguageScreen.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/OnlineRaceScreens.h"
#include "scenes/menu/Showroom.h"
#include "scenes/store/StoreScreens.h"

namespace ruvo::scenes {

void BuildMenuScene() {
    BuildSceneServices();
    const MenuShell shell = BuildMenuShell();
    shell.screens.Add<ActiveCars>();

    CarList& garage = BuildCarousel(shell, BuildShowroom());
    BuildMenuCamera(shell, garage);
    BuildStatsPanel(shell);
    BuildTuningScreen(shell);
    BuildCustomizeScreen(shell, garage);

    BuildSettingsScreen(shell.screens);
    BuildAccountScreens(shell);
    BuildServerNotices(shell);
    BuildInvitationDialog(shell);
    BuildWeeklyDrawScreen(shell);
    BuildLanguageScreen(shell.screens);
    BuildNameDialog(shell);
    BuildAvatarDialog(shell);
    BuildQuitDialog(shell);
    BuildRateDialog(shell);
    BuildLeagueScreen(shell);
    BuildVersusScreen(shell);
    BuildLeaderboardScreen(shell);
    BuildSeasonTrackScreen(shell);
    BuildStore(shell); // after the other pages, over which the shop opens

    BuildModesScreen(shell);  // after the league's and the duel's screens, whose buttons it holds
    WatchMenuForHints(shell); // last: it lists the screens above
}

} // namespace ruvo::scenes
