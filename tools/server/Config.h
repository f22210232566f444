#pragma once

#include "game/playerdata/HostData.h"
#include "game/playerdata/ServerData.h"

namespace ruvo {
class JsonReader;
}

namespace ruvo::server {

/// What the game leaves to its back end. `assets/server.json` explains each entry and holds the defaults.
struct Config {
    int firstSeason = 1;
    double seasonDays = 30, drawDays = 7, festivalDays = 14;
    GiftPack welcomeGift, invitationGift;
    int welcomeTickets = 0;
    HostData host;
    PriceData priceData;
    UpdateData updateData;
    WinnerData winnerData;
    std::vector<League_Leaderboard_Item> board;
    std::vector<std::string> names;
    RUVO_FIELDS(firstSeason, seasonDays, drawDays, festivalDays, welcomeGift, invitationGift, welcomeTickets, host,
                priceData, updateData, winnerData, board, names)

    /// The defaults with `changes`, a JSON text, laid over them. A fault throws a `FatalError` that names `source`.
    static Config Load(const std::string& changes = {}, const std::string& source = "server.json");
    void Validate(JsonReader& reader) const;
};

} // namespace ruvo::server
