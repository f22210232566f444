/*
 * Finds free chest slots locally and asks the server to open chests and pay out their rewards.
 * Both requests check the slot index first, travel as a `Pack_5`, and touch the local copy of the
 * slots only after the server has agreed. The caller hears the outcome through its callback: at
 * once for a bad index, otherwise when the reply arrives.
 */
#include "game/playerdata/DH.h"

#include "game/playerdata/Client.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {
/// The server's word for "every slot is taken".
constexpr int kNoFreeSlot = 99;
} // namespace

void DH::SetFirstTimeBox() {
    playerData.firstTimeBox = false;
    Save();
}

// A slot is free only when its chest and its status are both 0, and the lowest such index wins.
// Chests {3, 0, 0} with statuses {1, 2, 0} give 2.
int DH::GetFreeChestsSlot() const {
    const SD_Chests& slots = serverData.leagueData.chests;
    for (int slot = 0; slot < Count(slots.chests); ++slot) {
        if (slots.chests[slot] == 0 && slots.chestStatus[slot] == 0) return slot;
    }
    return kNoFreeSlot;
}

void DH::SetChestStatus(std::function<void(bool con, int msg)> action, int id, int value, double chestTime) {
    if (!InRange(serverData.leagueData.chests.chests, id)) return action(false, Msg::kSomethingWentWrong);
    const Pack_5 request{"OpenChest", CF::GetDeviceId(), serverData.uniqId, id, value, chestTime};
    const auto onReply = [action = std::move(action), id, value](bool err, const std::string& data) {
        const auto reply = Client::Reply<Response_Pack_1>(err, data);
        if (!reply) return action(false, Msg::kSomethingWentWrong);
        action(reply->con, reply->msg);
        // Written after the callback has run, so a callback that reads this status still sees the
        // old one. `ChestRewards` writes first and calls back afterwards.
        if (reply->con) Holder().serverData.leagueData.chests.chestStatus[id] = value;
    };
    Client::Request(onReply, request.methodName, request, true, true);
}

void DH::ChestRewards(std::function<void(bool)> action, int chestId, int chestValue) {
    if (!InRange(serverData.leagueData.chests.chests, chestId)) return action(false);
    const Pack_5 request{"ChestRewards", CF::GetDeviceId(), serverData.uniqId, chestId, chestValue};
    const auto onReply = [action = std::move(action), chestId, chestValue](bool err, const std::string& data) {
        const auto reply = Client::Reply<Response_Pack_1>(err, data);
        const bool success = reply && reply->con;
        if (success) {
            SD_Chests& slots = Holder().serverData.leagueData.chests;
            // Both fields take the same value, so a `chestValue` of 0 is what makes
            // `GetFreeChestsSlot` offer the slot again.
            slots.chests[chestId] = slots.chestStatus[chestId] = chestValue;
        } else {
            Notification::Failure(reply ? reply->msg : Msg::kSomethingWentWrong);
        }
        action(success);
    };
    Client::Request(onReply, request.methodName, request, true, true);
}

} // namespace ruvo
