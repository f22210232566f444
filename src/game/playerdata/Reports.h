#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonFields.h"

// What the game reports to the server about purchases and usage.
namespace ruvo {

struct PurchaseData_PlayerData {
    std::string uniqId, deviceId, nickName;
    double joinTime = 0, lastSeen = 0;
    int playCount = 0;
    RUVO_FIELDS(uniqId, deviceId, nickName, joinTime, lastSeen, playCount)
};

struct PurchaseData {
    bool isSucceded = false;
    std::string market, productId, purchaseToken;
    double purchaseTime = 0;
    std::string TimeBtw_J_P; ///< the time between joining and this purchase
    std::string status;
    PurchaseData_PlayerData playerData;
    RUVO_FIELDS(isSucceded, market, productId, purchaseToken, purchaseTime, TimeBtw_J_P, status, playerData)
};

struct Player_Stat_modes {
    std::string modeName;
    int val = 0;
    RUVO_FIELDS(modeName, val)
};

/// The usage statistics document.
struct Player_Stat {
    int mainId = 0, uniq_users = 0, active_users = 0, all_play = 0, league_play = 0;
    std::vector<Player_Stat_modes> modes, carId, custom_chestId, car_chestId, coinId;
    RUVO_FIELDS(mainId, uniq_users, active_users, all_play, league_play, modes, carId, custom_chestId, car_chestId,
                coinId)
};

} // namespace ruvo
