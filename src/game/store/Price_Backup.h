#pragma once

#include <string>
#include <vector>

#include "game/playerdata/HostData.h"

namespace ruvo {

/// The last good price lists of both regions. A getter gives the content table's list, and remembers it, when that is
/// complete; otherwise the one remembered.
struct Price_Backup {
    PriceData priceData;
    std::vector<std::string> skus;
    std::vector<std::string> skus_google;
    RUVO_FIELDS(priceData, skus, skus_google)

    static Price_Backup Load();

    std::vector<int> StarterPack();
    std::vector<int> VIP();
    std::vector<int> SeasonTicket();
    std::vector<int> GoldCost();
    std::vector<int> GoldValue();
    std::vector<int> CoinCost();
    std::vector<int> CoinValue();

private:
    PriceData_baseModel& Region();
};

} // namespace ruvo
