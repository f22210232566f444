/*
 * Runs the free-ride panel. The chosen spawn point and police option go to GameManager; the police
 * option is also kept in Prefs and read back in OnStart. Connection reports drive the cover panel
 * and the room texts, whose figures are drawn by CF::GetRandomValue and not taken from the report.
 * The three ride buttons differ only in their checks and all end in StartRide.
 */
#include "game/gameplay/FreeRideHandler.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/backend/CheckConnection.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/ModePanelSwitch.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/UnlockMsgHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "platform/Prefs.h"

namespace ruvo {

namespace {

constexpr const char* kPoliceKey = "FR_IsCop";

} // namespace

void FreeRideHandler::OnCreate() { ShowRoom(false); }

void FreeRideHandler::OnStart() {
    ChangeSpawnPosition(0);
    SetCop(platform::Prefs::GetInt(kPoliceKey) == 1);
}

void FreeRideHandler::ChangeSpawnPosition(int id) {
    // tab_id begins at -1, so the call from OnStart with 0 gets past this test and lights the
    // first tab.
    if (id == tab_id) return;
    ShowOnly(tabObjects, id);
    GameManager::ins()->spawnId = tab_id = id;
}

void FreeRideHandler::IsCop() {
    SetCop(!GameManager::ins()->isCop);
    // Only a flip by the player is stored; OnStart goes through SetCop, which does not write.
    platform::Prefs::SetInt(kPoliceKey, GameManager::ins()->isCop);
}

void FreeRideHandler::SetCop(bool on) {
    GameManager::ins()->isCop = on;
    if (isCop) isCop->SetOn(on);
}

void FreeRideHandler::DisconnectPanel(bool connected) {
    constexpr int kReportsPerRoom = 3;
    SetShown(disconnectPanel, !connected);
    // The count starts at 2, so the first report gives (2 + 1) % 3 = 0 and fills the texts at
    // once; after that they change on each third report.
    roomTextCount_ = (roomTextCount_ + 1) % kReportsPerRoom;
    if (roomTextCount_ == 0) ShowRoom(connected);
}

void FreeRideHandler::ShowRoom(bool online) {
    ui::SetText(roomTxt, online ? Format("<color=white>ROOM</color> #{}", CF::GetRandomValue(50, 1000)) : "");
    ui::SetText(playertxt, online ? Format("{} / 6 <color=white>PLAYERS</color>", CF::GetRandomValue(2, 5)) : "");
}

void FreeRideHandler::FreeRideOffline(int mapId) { StartRide(GameModeType::freeRide_offline, mapId); }

void FreeRideHandler::FreeRideOnline(int mapId) {
    if (!MayEnterOnlineMode(UnlockMsgHandler::kOnline, disconnectPanel)) return;
    DH::ins()->GetPlayersName(WhileAlive([mapId](bool loaded, int /*message*/) {
        loaded ? StartRide(GameModeType::freeRide_online, mapId) : CheckConnection::ShowConnectionMessage();
    }));
}

void FreeRideHandler::FreeRideLocal(int mapId) {
    if (!IsModeLocked(UnlockMsgHandler::kLocal)) StartRide(GameModeType::local, mapId);
}

void FreeRideHandler::StartRide(GameModeType mode, int mapId) {
    GameManager& game = *GameManager::ins();
    game.SetMode(mode);
    LoadingScreen::ins()->SwitchMap(mapId);
    game.onLeagueMode = game.onVersusMode = false;
}

} // namespace ruvo
