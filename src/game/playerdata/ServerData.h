#pragma once

#include "game/playerdata/PlayerData.h"

// The server's documents about players. "SD" stands for server data.
namespace ruvo {

/// The three league chest slots.
struct SD_Chests {
    double chestsTimer = 0;           ///< stamp at which the unlocking one is ready
    std::array<int, 3> chests{};      ///< type 1..4; 0 is empty
    std::array<int, 3> chestStatus{}; ///< 0 locked, 1 unlocking, 2 ready
    RUVO_FIELDS(chestsTimer, chests, chestStatus)
};

struct SD_League {
    int points = 0;
    int totalRace = 0;
    std::array<int, 3> wins{}; ///< first, second and third places
    SD_Chests chests;
    RUVO_FIELDS(points, totalRace, wins, chests)
};

struct GiftPack {
    int value = 0; ///< 1 while a gift is pending
    int vip = 0;   ///< the VIP marker, or 0
    int vip_l = 0; ///< which VIP length
    int gem = 0, coin = 0;
    std::string productId;
    RUVO_FIELDS(value, vip, vip_l, gem, coin, productId)
};

struct League_Rewards {
    int season = 1;
    std::array<int, 80> list{}; ///< 1 where claimed
    RUVO_FIELDS(season, list)
};

struct ReferralCode {
    std::string invitedCode; ///< the code that this player entered
    std::string yourCode;
    std::vector<std::string> yourFriends;
    int invitedCount = 0;
    RUVO_FIELDS(invitedCode, yourCode, yourFriends, invitedCount)
};

/// The festival gift calendar.
struct Gift_Nourooz {
    int day = 0;
    double time = 0; ///< stamp of the next claim
    std::array<bool, 10> collected{};
    RUVO_FIELDS(day, time, collected)
};

/// The account. It is not part of the save file: each "LoadData" reply replaces it.
struct ServerData : PD_Profile {
    std::string uniqId, deviceId;
    int vip = 0; ///< the VIP marker, or 0
    double joinTime = 0, lastSeen = 0;
    int playCount = 0;
    SD_League leagueData;
    GiftPack gift;
    League_Rewards rewards;
    SD_LuckyWheelTicket silverTicket;
    ReferralCode referral;
    Gift_Nourooz nourooz;
    std::string marketName, currentVersion;
    RUVO_FIELDS(nickName, email, password, realName, phoneNumber, googleId, uniqId, deviceId, vip, joinTime, lastSeen,
                playCount, leagueData, gift, rewards, silverTicket, referral, nourooz, marketName, currentVersion)
};

/// The names given to computer-driven players.
struct PlayersName {
    std::vector<std::string> List;
    RUVO_FIELDS(List)
};

struct League_Leaderboard_Item {
    int id = 0;
    std::string nickName, uniqId;
    int points = 0;
    int totalRace = 0;
    std::array<int, 3> wins{};
    RUVO_FIELDS(id, nickName, uniqId, points, totalRace, wins)
};

struct League_Leaderboard {
    int LeagueId = 0;
    double Timer = 0; ///< stamp of the season's end
    int Seasons = 1;
    std::vector<League_Leaderboard_Item> Lists;
    RUVO_FIELDS(LeagueId, Timer, Seasons, Lists)
};

/// A registration for the weekly draw.
struct GiftData {
    std::string uniqId, number, realName;
    int points = 0;
    RUVO_FIELDS(uniqId, number, realName, points)
};

struct WinnerData_Item {
    std::string uniqId, real_name, number;
    RUVO_FIELDS(uniqId, real_name, number)
};

struct WinnerData_List {
    std::vector<WinnerData_Item> list;
    RUVO_FIELDS(list)
};

struct WinnerData {
    std::string mainId;
    WinnerData_List weekly_gift, leaderboard;
    RUVO_FIELDS(mainId, weekly_gift, leaderboard)
};

} // namespace ruvo
