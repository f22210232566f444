/*
 * Counts failed connection reports in a row and, when they run out, starts the way back to the
 * menu; after that, further reports are ignored.
 */
#include "game/gameplay/DisconnectHandler.h"

#include "engine/core/Object.h"
#include "game/gameplay/GP_EndGame.h"
#include "game/playerdata/Notification.h"

namespace ruvo {

namespace {

constexpr int kTriesOnceOnline = 10;
constexpr int kSecondsToMenu = 10;

} // namespace

void DisconnectHandler::Do(bool isConnected) {
    if (isLostConnections) return;
    SetShown(recconectPanel, !isConnected);
    // Starting from 2, the second failure in a row ends the play; after one good report it takes
    // ten.
    trying = isConnected ? kTriesOnceOnline : trying - 1;
    if (trying <= 0) LostConnection();
}

void DisconnectHandler::LostConnection() {
    GP_EndGame::ins()->TimerBackButtonHandler(kSecondsToMenu);
    SetShown(recconectPanel, false);
    SetShown(disconnectPanel, true);
    isLostConnections = true;
    Notification::Failure(Msg::kDoNotMinimize);
    trying = kTriesOnceOnline;
}

} // namespace ruvo
