#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/playerdata/PD_Cars.h"

// The player document, which is the content of the save file. Field names and their order are the file's format.
// A "stamp" is a moment as `CF::GetCurTime` counts it; 0 is due at once.
namespace ruvo {

inline constexpr int kRarityCount = 4;
inline constexpr int kFullTank = 14; ///< units of league fuel

struct PD_Profile {
    std::string nickName = "NewPlayer";
    std::string email, password, realName, phoneNumber, googleId;
    RUVO_FIELDS(nickName, email, password, realName, phoneNumber, googleId)
};

struct PD_Resource {
    int coin = 30000;
    int gem = 10;
    RUVO_FIELDS(coin, gem)
};

/// The card stock.
struct PD_Cards {
    std::array<int, kRarityCount> paterns{}, rings{}, brakes{}, spoilers{}, cambers{}, plates{}, flys{}, backfires{};
    std::array<int, kCarCount> cars{};
    std::array<int, kRarityCount> interior{}, steeringWheel{};
    RUVO_FIELDS(paterns, rings, brakes, spoilers, cambers, plates, flys, backfires, cars, interior, steeringWheel)
};

struct PD_VIP {
    bool isOnVip = false; ///< a VIP purchase is under way
    bool doubleKM = false;
    bool noAds = false;
    int isVip = 0;     ///< VIP while this equals the content table's marker
    double length = 0; ///< stamp of the end
    RUVO_FIELDS(isOnVip, doubleKM, noAds, isVip, length)
};

struct LocalLeagueData {
    int avatar = 0;
    RUVO_FIELDS(avatar)
};

struct PD_DailyLogin {
    int day = 0;     ///< the open day, 0..6
    double time = 0; ///< stamp from which it can be claimed
    std::array<bool, 7> collected{};
    RUVO_FIELDS(day, time, collected)
};

struct PD_DailyQuest {
    std::array<double, 18> list{}; ///< progress by quest id
    std::array<bool, 18> claimed{};
    double timer = 0; ///< stamp of the next reset
    RUVO_FIELDS(list, claimed, timer)
};

/// One-time migrations that have run.
struct PD_Updates {
    bool V_14 = false;
    RUVO_FIELDS(V_14)
};

struct SeasonPass {
    double time = 0; ///< stamp of the season's end
    int season = 0;  ///< 0 before the first
    int xp = 0;
    std::array<int, 70> f_list{}, v_list{}; ///< 1 where the free track's, or the pass track's, reward is claimed
    bool havePass = false;
    RUVO_FIELDS(time, season, xp, f_list, v_list, havePass)
};

/// Silver tickets of the lucky wheel.
struct SD_LuckyWheelTicket {
    int ticket = 0;
    double time = 0; ///< stamp of the next free one
    RUVO_FIELDS(ticket, time)
};

struct PD_LeagueGas {
    int count = kFullTank;
    double timer = 0; ///< stamp of the next refill step
    RUVO_FIELDS(count, timer)
};

/// One daily card offer of the shop.
struct DailyOfferModel {
    int priceType = 0; ///< 1 coins, 0 gems
    int id = 0;        ///< the offer's slot
    int price = 0;
    int cardClass = 0, cardType = 0, cardCount = 0;
    std::string className, carName;
    int bg = 0, main = 0; ///< picture indexes
    bool claimed = false;
    RUVO_FIELDS(priceType, id, price, cardClass, cardType, cardCount, className, carName, bg, main, claimed)
};

struct PD_DailyOffers {
    std::vector<DailyOfferModel> offers;
    double time = 0; ///< stamp of the next draw
    RUVO_FIELDS(offers, time)
};

struct PlayerData {
    static constexpr int kShopListLength = 50;

    std::string uniqId; ///< the account id; empty until the server has given one
    std::string deviceId;
    PD_Profile profile;
    PD_Resource res;
    std::array<PD_Cars, kCarCount> cars;
    PD_Cards cards;
    PD_VIP vip;
    LocalLeagueData leagueData;
    PD_DailyLogin dailyLogin;
    PD_DailyQuest dailyQuest;
    PD_Updates updates;
    SeasonPass sp;
    SD_LuckyWheelTicket silverTicket;
    PD_LeagueGas gas;
    PD_DailyOffers dailyoffers;
    int curCar = 0;
    double km = 0;
    bool isSynced = false; ///< the identity has been copied from the server's record
    bool boughtCar = false;
    double freeVideoTimer = 0;
    int freeVideoCount = 0;
    bool accountCreated = false;
    bool noAds = false;
    double freeChestTimer = 0;
    double freeCarChestTimer = 0;
    int thirdTimeSpin = 0;
    double OfferTimer = 0;
    int offerId = 0;
    int regularOfferIndex = 0;
    bool offerSoldOut = false;
    std::array<int, 5> currentCarIdOffer{};
    int ride_experience = 0; ///< finished plays
    int firstBuyGem = 0;     ///< menu loads since the first gem purchase, up to 100
    std::vector<int> shopList = std::vector<int>(kShopListLength); ///< purchases by shop index
    bool doneTutorial = false;
    std::array<std::uint8_t, 100> tutorialIndexs{}; ///< 1 for each one-time hint that has been shown
    bool firstTimeBox = false;
    RUVO_FIELDS(uniqId, deviceId, profile, res, cars, cards, vip, leagueData, dailyLogin, dailyQuest, updates, sp,
                silverTicket, gas, dailyoffers, curCar, km, isSynced, boughtCar, freeVideoTimer, freeVideoCount,
                accountCreated, noAds, freeChestTimer, freeCarChestTimer, thirdTimeSpin, OfferTimer, offerId,
                regularOfferIndex, offerSoldOut, currentCarIdOffer, ride_experience, firstBuyGem, shopList,
                doneTutorial, tutorialIndexs, firstTimeBox)

    /// Brings a document from a file or the server back into the ranges that the game indexes with.
    void Repair();
};

} // namespace ruvo
