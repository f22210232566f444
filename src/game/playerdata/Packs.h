/*
 * Gives each exchange with the back end a plain struct that turns into JSON and back through its
 * RUVO_FIELDS list. A member missing from that list stays out of the JSON, so a new one goes in
 * both places, and its name is what the other side reads. Nothing here checks or repairs a value;
 * that is left to whoever fills or receives a pack.
 */
#pragma once

#include "game/playerdata/HostData.h"
#include "game/playerdata/Reports.h"
#include "game/playerdata/ServerData.h"

// The requests and replies of the back end, numbered by shape. `methodName` is also the request's path. In a reply
// `con` tells success, and `msg` is a number of `CF::Messages`. Every field has a default, so that a request can name
// just those it sets: Pack_9{.methodName = "ResetLeagueSeason", .uniqId = id}.
namespace ruvo {

struct Pack_1 {
    std::string methodName{}, deviceId{}, uniqId{}, nickName{}, email{}, password{}, googleId{};
    RUVO_FIELDS(methodName, deviceId, uniqId, nickName, email, password, googleId)
};

// Carries both documents whole and by value. A `pd` left unset goes out as a default player with
// 30000 coins and 10 gems, not as nothing, so the sender has to fill it.
struct Pack_2 {
    std::string methodName{};
    PlayerData pd{};
    ServerData sd{};
    bool overAccount = false;
    RUVO_FIELDS(methodName, pd, sd, overAccount)
};

struct Pack_3 {
    std::string methodName{};
    ServerData sd{};
    RUVO_FIELDS(methodName, sd)
};

struct Pack_4 {
    std::string methodName{}, deviceId{}, uniqId{}, nickName{};
    int points = 0, position = 0, boxId = 0, boxSlot = 0, sdPoints = 0, tempPoints = 0, totalRace = 0;
    std::vector<int> wins{};
    RUVO_FIELDS(methodName, deviceId, uniqId, nickName, points, position, boxId, boxSlot, sdPoints, tempPoints,
                totalRace, wins)
};

struct Pack_5 {
    std::string methodName{}, deviceId{}, uniqId{};
    int chestId = 0, chestValue = 0;
    double chestTime = 0;
    RUVO_FIELDS(methodName, deviceId, uniqId, chestId, chestValue, chestTime)
};

struct Pack_6 {
    std::string methodName{}, deviceId{}, uniqId{};
    int shopKey = 0, checkKey = 0;
    RUVO_FIELDS(methodName, deviceId, uniqId, shopKey, checkKey)
};

// A `carId` left at 0 looks the same as the real car 0, so a reader cannot tell an unset one from
// the first car.
struct Pack_8 {
    std::string methodName{};
    int uniq_users = 0, active_users = 0, all_play = 0, league_play = 0;
    int modeId = 0, carId = 0, custom_chestId = 0, car_chestId = 0, coinId = 0;
    RUVO_FIELDS(methodName, uniq_users, active_users, all_play, league_play, modeId, carId, custom_chestId, car_chestId,
                coinId)
};

// Pack_13 is an alias of this struct, so the two are one type and an overload cannot tell them
// apart.
struct Pack_9 {
    std::string methodName{}, deviceId{}, uniqId{};
    RUVO_FIELDS(methodName, deviceId, uniqId)
};

struct Pack_10 {
    std::string methodName{}, deviceId{}, uniqId{};
    int valueId = 0;
    RUVO_FIELDS(methodName, deviceId, uniqId, valueId)
};

struct Pack_11 {
    std::string methodName{}, deviceId{}, uniqId{}, value{};
    RUVO_FIELDS(methodName, deviceId, uniqId, value)
};

struct Pack_12 {
    std::string methodName{}, deviceId{}, uniqId{}, realName{}, phoneNumber{};
    RUVO_FIELDS(methodName, deviceId, uniqId, realName, phoneNumber)
};

using Pack_13 = Pack_9;

/// The body of a request that has no fields.
struct EmptyPack {
    RUVO_FIELDS()
};

struct Response_Pack_1 {
    bool con = false;
    int msg = 0;
    std::string uniqId{};
    RUVO_FIELDS(con, msg, uniqId)
};

// The optional parts tell a part that was not sent from one holding defaults, so test each before
// use, even when `con` is true.
struct Response_Pack_2 {
    bool con = false;
    int msg = 0;
    std::optional<ServerData> sd{};
    std::string uniqId{};
    std::optional<HostData> host{};
    std::optional<PriceData> priceData{};
    std::optional<GiftData> giftData{};
    std::optional<WinnerData> winnerData{};
    std::optional<UpdateData> updateData{};
    double timer = 0;
    int season = 0;
    RUVO_FIELDS(con, msg, sd, uniqId, host, priceData, giftData, winnerData, updateData, timer, season)
};

// Parsing does not call `PlayerData::Repair`, so `pd` needs it before its numbers serve as
// indexes.
struct Response_Pack_3 {
    bool con = false;
    int msg = 0;
    std::optional<ServerData> sd{};
    std::optional<PlayerData> pd{};
    RUVO_FIELDS(con, msg, sd, pd)
};

// The HostData is named `hd` here but `host` in Response_Pack_2, so one reply cannot be read as
// the other.
struct Response_Pack_4 {
    bool con = false;
    int msg = 0;
    std::optional<ServerData> sd{};
    std::optional<HostData> hd{};
    RUVO_FIELDS(con, msg, sd, hd)
};

struct Response_Pack_5 {
    bool con = false;
    int msg = 0;
    PlayersName pn{};
    RUVO_FIELDS(con, msg, pn)
};

struct Response_Pack_6 {
    bool con = false;
    int msg = 0;
    int points = 0;
    RUVO_FIELDS(con, msg, points)
};

struct Response_Pack_7 {
    bool con = false;
    int msg = 0;
    League_Leaderboard leaderboard{};
    RUVO_FIELDS(con, msg, leaderboard)
};

// With no `con` or `msg`, a reply of defaults looks the same as real counts of zero.
struct Response_Pack_8 {
    int uniq_users = 0, active_users = 0, all_play = 0, league_play = 0;
    RUVO_FIELDS(uniq_users, active_users, all_play, league_play)
};

struct Response_Pack_9 {
    std::vector<GiftData> gifts{};
    RUVO_FIELDS(gifts)
};

struct Response_Pack_10 {
    bool con = false;
    int msg = 0;
    int season = 0;
    RUVO_FIELDS(con, msg, season)
};

struct Response_Pack_11 {
    bool con = false;
    int msg = 0;
    GiftPack gift{};
    RUVO_FIELDS(con, msg, gift)
};

} // namespace ruvo
