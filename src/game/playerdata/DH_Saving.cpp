/*
 * Writes the player's data to disk, keeps trying while that fails, and supplies names for computer
 * opponents. Both Save forms end in WriteSave, which records whether data is still unsaved and
 * why, and starts KeepSaving after a failure. That loop ends as soon as any write succeeds,
 * including one made by another caller.
 */
#include <cerrno>

#include "engine/core/Lists.h"
#include "game/backend/CheckConnection.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Client.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"
#include "game/playerdata/SaveFile.h"
#include "game/playerdata/SaveNotices.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "platform/StoragePermission.h"

namespace ruvo {
namespace {

constexpr float kFirstSaveRetry = 0.5f, kSaveRetry = 1;

} // namespace

bool DH::WriteSave() {
    const std::string path = platform::DataPath(SAVE_NAME);
    int error = 0;
    // A damaged save file is moved aside before a new one is written. If it cannot be moved, the
    // flag stays set and the write below is skipped, so the old file is not overwritten.
    if (damagedSave_) {
        damagedSave_ = platform::FileExists(path) && !platform::SetFileAside(path);
        if (damagedSave_) error = errno;
    }
    unsaved_ = damagedSave_ || !SaveFile::Write(path, playerData, platform::GetSettings(), &error);
    // EIO stands in when no cause was reported, so a failed save has a nonzero error.
    saveError_ = unsaved_ ? (error ? error : EIO) : 0;
    // KeepSaving calls this method too, so the running check keeps a second loop from starting.
    if (unsaved_ && !RoutineRunning("KeepSaving")) StartRoutine(KeepSaving(), "KeepSaving");
    return !unsaved_;
}

Routine DH::KeepSaving() {
    while (unsaved_) {
        // Waits before trying, since a write has just failed when the loop starts.
        co_await RealSeconds(kSaveRetry);
        WriteSave();
    }
}

std::string DH::SaveFault() const {
    return unsaved_ ? SaveNotices::Unsaved(platform::GetEnvironment().dataFolder, saveError_) : std::string();
}

void DH::Save() { WriteSave(); }

void DH::Save(const std::function<void(bool)>& callback) { callback(WriteSave()); }

void DH::OnQuit() {
    if (unsaved_) Save();
}

Routine DH::MakeFirstSave() {
    while (!WriteSave()) {
        firstSave = false;
        if (auto& permission = platform::StoragePermission::Get(); !permission.granted) permission.Request();
        co_await RealSeconds(kFirstSaveRetry);
    }
    firstSave = true;
    // Only once: signing in later in the same run must not throw the player back into the tutorial.
    if (firstTime && !playerData.doneTutorial && !std::exchange(tutorialArmed_, true)) {
        platform::Prefs::SetString(kTutorialStepKey, TutorialStep::kRace);
        platform::Prefs::Flush();
    }
    // Reached only after a write has succeeded, so loading does not end while the device refuses
    // to save.
    CheckConnection::Loading(false);
}

void DH::SetPlayersName() {
    SaveFile::Write(platform::DataPath(PLAYERSNAME_SAVENAME), playersName, platform::GetSettings());
}

// Looks for names in memory, then in the file, then on the server. In the first two cases the
// callback runs before this method returns.
void DH::GetPlayersName(std::function<void(bool con, int msg)> callback) {
    if (!callback) callback = [](bool, int) {};
    if (playersName.List.empty()) {
        playersName = SaveFile::ReadNames(platform::DataPath(PLAYERSNAME_SAVENAME), platform::GetSettings())
                          .value_or(PlayersName{});
    }
    if (!playersName.List.empty()) return callback(true, Msg::kDone);

    auto onReply = [this, callback = std::move(callback)](bool err, const std::string& data) {
        auto reply = Client::Reply<Response_Pack_5>(err, data);
        // Without a usable reply the callback is not run.
        if (!reply) return;
        // A success without names is swapped for a reply that carries just the error message.
        if (reply->con && reply->pn.List.empty()) reply = Response_Pack_5{.msg = Msg::kSomethingWentWrong};
        if (reply->con) {
            playersName = reply->pn;
            SetPlayersName();
        }
        callback(reply->con, reply->msg);
        if (!reply->con) Notification::Failure(reply->msg);
    };
    Client::Request(WhileAlive(std::move(onReply)), "FindOpponent", EmptyPack{}, false, false);
}

std::string DH::GetRandomAIName() const {
    return At(playersName.List, CF::GetRandomValue(0, Count(playersName.List) - 1));
}

} // namespace ruvo
