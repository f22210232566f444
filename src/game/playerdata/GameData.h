#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec.h"
#include "game/playerdata/PlayerData.h"

namespace ruvo {

class JsonReader;

/// What the end of a game and the coin packs pass as the guard of their grants. `GameData::check` must equal it.
inline constexpr const char* kGrantGuard = "rv";

template <class T>
using PerCar = std::array<T, kCarCount>;
using PerRarity = std::array<int, kRarityCount>;

/// A weekly bundle of the shop.
struct SpecialOffersModel {
    int id = 0;                 ///< decides what it grants
    std::array<int, 3> types{}; ///< icons: 0 VIP, 1 pass, 2 gems, 3 coins, 4 car chests, 5 tickets
    std::array<std::string, 3> packNames_en, packNames_fa;
    int gem = 0, coin = 0, silverticket = 0;
    int price = 0;
    int realPrice = 0;      ///< the crossed-out one
    std::string offersName; ///< the store's product id
    RUVO_FIELDS(id, types, packNames_en, packNames_fa, gem, coin, silverticket, price, realPrice, offersName)
};

/// The car cards that each of a car's stars costs.
struct Car_CardNeeded {
    std::array<int, kMaxStars> price{};
};

/// Prices, rewards and keys: the content of `assets/content/economy.json`, where each is explained.
struct Economy {
    std::string check;
    int ChangeColorPrice = 0, windowsColorCost = 0, lightColorCost = 0, changeAvatarCost = 0;
    int ChangeNamePrice = 0, BackFireCost = 0, PoliceLightCost = 0, suspensionCost = 0, plateCost = 0, flyCost = 0;
    PerRarity ChangePaternCost{}, ChangeDecalCost{}, changeRingColorCost{}, changeBrakeColorCost{}, changeSpoilerCost{},
        changeInteriorCost{}, changeSteeringWheelCost{};
    std::vector<int> cardPrice_Ring, cardPrice_Brake, cardPrice_spoiler, cardPrice_interior, cardPrice_steeringWheel,
        cardPrice_Pattern; ///< by item id
    int cardPrice_suspension = 0, cardPrice_plate = 0, cardPrice_fly = 0, cardPrice_backfire = 0;
    std::array<int, kStatCount> tuningCost{};
    std::array<std::string, kStatCount> TuningDescription, fa_TuningDescription;

    std::array<int, 4> FR_RaceReward{}, FR_FreightReward{}, FR_SpeedReward{}, FR_NoDamageReward{}, FR_Survival{},
        FR_Explosion{}, FR_Soccer{}, FR_Park{}, FR_Drift{};
    int League_RaceReward = 0; ///< an index of `FR_RaceReward`
    int FreeRaceReward = 0;
    std::array<int, 4> versus_betCost{};
    std::array<int, 2> gameplayeResource{};
    std::array<float, 12> LeagueRaceMaps_KM{};
    std::array<int, 14> LeagueCarClassRequired{};

    int freeVideoReward_coin = 0, freeVideoReward_gem = 0;
    std::array<int, 4> chestTime{}, chestRewardCoin{}, chestRewardGem{}, chestOpenNowCosts{};
    std::array<int, 3> purchaseChestCoin{}, purchaseChestGem{}, ticketCost{}, boxCost{}, car_boxCost{};
    /// The server may replace these with lists of any length.
    std::vector<int> coinValue, coinCost, gemValue, gemCost, vipCost, seasonPassCost, starterPackCost;
    std::array<SpecialOffersModel, 11> specialOffers;

    std::array<int, 4> vipChecker{};
    std::array<int, 5> vipData{};
    std::array<std::string, 4> adiveryKeys;
    std::array<std::string, 3> googleKeys;
    std::array<std::string, 2> keySalt;

    RUVO_FIELDS(check, ChangeColorPrice, windowsColorCost, lightColorCost, changeAvatarCost, ChangeNamePrice,
                BackFireCost, PoliceLightCost, suspensionCost, plateCost, flyCost, ChangePaternCost, ChangeDecalCost,
                changeRingColorCost, changeBrakeColorCost, changeSpoilerCost, changeInteriorCost,
                changeSteeringWheelCost, cardPrice_Ring, cardPrice_Brake, cardPrice_spoiler, cardPrice_interior,
                cardPrice_steeringWheel, cardPrice_Pattern, cardPrice_suspension, cardPrice_plate, cardPrice_fly,
                cardPrice_backfire, tuningCost, TuningDescription, fa_TuningDescription, FR_RaceReward,
                FR_FreightReward, FR_SpeedReward, FR_NoDamageReward, FR_Survival, FR_Explosion, FR_Soccer, FR_Park,
                FR_Drift, League_RaceReward, FreeRaceReward, versus_betCost, gameplayeResource, LeagueRaceMaps_KM,
                LeagueCarClassRequired, freeVideoReward_coin, freeVideoReward_gem, chestTime, chestRewardCoin,
                chestRewardGem, chestOpenNowCosts, purchaseChestCoin, purchaseChestGem, ticketCost, boxCost,
                car_boxCost, coinValue, coinCost, gemValue, gemCost, vipCost, seasonPassCost, starterPackCost,
                specialOffers, vipChecker, vipData, adiveryKeys, googleKeys, keySalt)

    void Validate(JsonReader& reader) const;
};

/// The content table: the economy, the cars and the palette. A default-made one is empty, and safe to read.
struct GameData : Economy {
    PerCar<std::string> CarName;
    PerCar<std::string> carClass; ///< "D", "C", "B", "A" or "S"
    PerCar<int> CarsPrices{}, cardPrice_Car{}, KM_Needed{};
    PerCar<Car_CardNeeded> car_cards{};

    /// Stats at level 0, the step of one level, and at level 5. Speed is km/h, shift time milliseconds; shift time
    /// and nitro use fall as they are tuned.
    PerCar<float> speed{}, engine{}, brake{}, shiftTime{}, nitro{}, wheels{};
    PerCar<float> up_speed{}, up_engine{}, up_brake{}, up_shiftTime{}, up_nitro{}, up_wheels{};
    PerCar<float> max_speed{}, max_engine{}, max_brake{}, max_shiftTime{}, max_nitro{}, max_wheels{};

    /// A new car's look. `brakeTemp` holds its rims.
    PerCar<int> brakeTemp{}, spoilerTemp{}, colorTemp{}, interiorTemp{}, steeringWheelTemp{};
    /// Offsets of the garage camera from each customisation tab's pose.
    PerCar<Vec3> customCam_color{}, customCam_patern{}, customCam_rims{}, customCam_brake{}, customCam_spoiler{},
        customCam_exhaustFlame{}, customCam_Interior{}, customCam_SteeringWheel{};

    /// The palette for paint, and its brighter twin for metal.
    std::vector<Color> color, color_HDR;

    /// Reads and checks `assets/content/`, and derives the stat tables. Throws a `FatalError` naming file and field.
    static GameData Load();

    /// Derives the base and the step of speed, engine, brake and shift time from their maxima.
    void InitializeData();
    /// `min`: a smaller value is better.
    static PerCar<float> BaseStats(const PerCar<float>& v, bool min);
    static PerCar<float> UpStats(const PerCar<float>& v, bool min);

    /// Coins for the item at position `len` within rarity `classes`; a later car pays more.
    int GetRingPrice(int len, int classes) const { return ItemPrice(changeRingColorCost, len, classes); }
    int GetSpoilerPrice(int len, int classes) const { return ItemPrice(changeSpoilerCost, len, classes); }
    int GetBrakePrice(int len, int classes) const { return ItemPrice(changeBrakeColorCost, len, classes); }
    int GetInteriorPrice(int len, int classes) const { return ItemPrice(changeInteriorCost, len, classes); }
    int GetSteeringWheelPrice(int len, int classes) const { return ItemPrice(changeSteeringWheelCost, len, classes); }
    int GetPaternPrice(int len, int classes) const { return ItemPrice(ChangePaternCost, len, classes); }

    /// Takes the server's bundle prices, if both lists have one for every bundle.
    void SpecialOffers(const std::vector<int>& price, const std::vector<int>& realPrice);
    std::vector<int> GetSpecialOffersPrice() const;
    std::vector<int> GetSpecialOffersRealPrice() const;
    /// Gives the bundles the product ids of this edition's store.
    void ChangeSpecialOffersId();

private:
    static int ItemPrice(const PerRarity& costs, int len, int classes);
};

} // namespace ruvo
