/*
 * Brings the player's state into memory when the menu scene loads: from the save, from the copy
 * before it, or from NewPlayer. Stored states go through Adopt and new ones through
 * InitializeData(bool); both call InitializeData(int), which fills the screens. `accountCreated`
 * tells whether memory already holds a player when no file can be used.
 */
#include "game/playerdata/DH.h"

#include "engine/core/Lists.h"
#include "engine/core/Scenes.h"
#include "game/backend/CheckConnection.h"
#include "game/gameplay/GameManager.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/Notification.h"
#include "game/playerdata/SaveFile.h"
#include "game/playerdata/SaveNotices.h"
#include "platform/Environment.h"
#include "platform/Files.h"

namespace ruvo {

void DH::OnCreate() {
    Scenes::Loaded().Add(this, [this](int index) { OnSceneLoaded(index); });
}

void DH::OnSceneLoaded(int index) {
    if (auto* game = GameManager::ins()) game->Initialize();
    if (auto* language = LH::ins()) language->Initialize();
    // The new scene's screens are not filled yet, so the flag drops on each load, but only the
    // menu goes on to Load.
    gotData = false;
    if (index == kMenuScene) Load();
}

void DH::Load() {
    if (auto* connection = CheckConnection::ins()) connection->gotData = false;

    // After a failed save the file is behind the document in memory, and must not replace it.
    const std::string path = platform::DataPath(SAVE_NAME), previous = platform::PreviousOf(path);
    const bool hasSave = platform::FileExists(path), hasPrevious = platform::FileExists(previous);
    if (!unsaved_ && (hasSave || hasPrevious)) {
        if (hasSave && Adopt(SaveFile::ReadPlayer(path, platform::GetSettings()))) return;
        if (hasSave) damagedSave_ = !platform::SetFileAside(path);
        // A player in memory is newer than either file.
        if (!playerData.accountCreated && hasPrevious &&
            Adopt(SaveFile::ReadPlayer(previous, platform::GetSettings()))) {
            Save(); // the save again holds the player
            return Notification::Do(Notification::kFailure, SaveNotices::PreviousLoaded());
        }
        if (!playerData.accountCreated) Notification::Do(Notification::kFailure, SaveNotices::NewGameBegins());
    }
    if (!playerData.accountCreated) return NewPlayer();
    // Reached with a player in memory but no file taken: after a failed save, or with the save
    // missing or unreadable. That player is shown and written again.
    InitializeData(0);
    Save();
}

bool DH::Adopt(std::optional<PlayerData> stored) {
    if (!stored) return false;
    playerData = std::move(*stored);
    InitializeData(0);
    firstSave = true;
    return true;
}

void DH::Reload() {
    // The save comes first because Load replaces the player with what the file holds; progress not
    // yet written would be lost.
    Save([this](bool saved) {
        if (saved) Load();
    });
}

void DH::InitializeData(bool) {
    gotData = true;
    CheckConnection::Loading(true);
    // Repair comes before the push, so the screens are filled from repaired records.
    playerData.Repair();
    InitializeData(0);
    playerData.accountCreated = true;
    StopRoutine("FirstSave");
    StartRoutine(MakeFirstSave(), "FirstSave");
}

void DH::UpdateChages() {
    // Runs once for each player: `V_14` is kept in the player's record, so later calls leave
    // interiors chosen since then alone.
    if (playerData.updates.V_14) return;
    for (int id = 0; id < kCarCount; ++id) {
        playerData.cars[id].interior.selected = gameData.interiorTemp[id];
        playerData.cars[id].steeringWheel.selected = gameData.steeringWheelTemp[id];
    }
    playerData.updates.V_14 = true;
}

void DH::SetTutorial() {
    playerData.doneTutorial = true;
    Save();
}

void DH::SetTutorial(int id) {
    if (!InRange(playerData.tutorialIndexs, id)) return;
    playerData.tutorialIndexs[id] = 1;
    Save();
}

std::uint8_t DH::TutId(int id) { return ins() ? At(ins()->playerData.tutorialIndexs, id) : 0; }

int DH::Ride_Exp() { return ins() ? ins()->playerData.ride_experience : 0; }

} // namespace ruvo
