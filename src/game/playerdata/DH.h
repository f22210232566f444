#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Manager.h"
#include "game/playerdata/GameData.h"
#include "game/playerdata/HostData.h"
#include "game/playerdata/ServerData.h"
#include "game/store/Price_Backup.h"

namespace ruvo {

/// The data holder: it owns the player's whole state for the run and makes every change to it, saving after nearly
/// each. Records are replaced whole on loads, so read them through `ins` and keep no reference across frames.
/// Its operations stand in `DH_<Topic>.cpp`, under the headings below.
class DH : public Manager<DH> {
public:
    static constexpr const char* SAVE_NAME = "VovavEred.dat";
    static constexpr const char* PLAYERSNAME_SAVENAME = "NameTempTest.json";

    PlayerData playerData;
    ServerData serverData;
    PlayersName playersName;
    HostData hostData;
    GameData gameData = GameData::Load();
    Price_Backup priceBackup = Price_Backup::Load();

    bool gotData = false;      ///< the state has been pushed into this menu's screens
    bool firstSave = false;    ///< the save file holds the current player
    bool firstTime = false;    ///< this run started a new player
    bool isFirstLogin = false; ///< this run has stamped its last-seen time
    bool OnProccessForSendingNewPlayerData = false;

    // ---- Life cycle (DH.cpp)

    void OnCreate() override;
    void OnQuit() override;
    /// Reads the save and pushes it into the menu, or starts a new player.
    void Load();
    void Reload();
    /// Finishes a new player or a loaded account: the push, then the first save. The argument only picks the overload.
    void InitializeData(bool);
    /// Pushes the state into the menu's screens (DH_Push.cpp).
    void InitializeData(int);
    void UpdateChages();

    bool DoneTutorial() const { return playerData.doneTutorial; }
    void SetTutorial();
    void SetTutorial(int id);
    static std::uint8_t TutId(int id);
    bool BoughtFirstCar() const { return playerData.boughtCar; }
    static int Ride_Exp();

    // ---- Saving

    /// A save that fails keeps the state in memory and is tried again every second until it succeeds.
    void Save();
    /// Completes within the call.
    void Save(const std::function<void(bool)>& callback);
    /// The last save failed, and progress since is held only in memory.
    bool Unsaved() const { return unsaved_; }
    /// Why, with the folder, in the current language; empty while saving works.
    std::string SaveFault() const;
    void SetPlayersName();
    /// Makes sure that names are loaded, from the file or the server. A request that fails never completes.
    void GetPlayersName(std::function<void(bool con, int msg)> callback);
    /// Empty while no names are loaded.
    std::string GetRandomAIName() const;

    // ---- Account

    void NewPlayer();
    void CreateNewPlayerData(bool isOnline);
    void SendNewPlayerDataToTheServer(bool needToInitialize);
    /// Signs the account up.
    void SetServerData(const std::string& email, const std::string& password);
    /// Copies the account's identity from `serverData` and saves.
    void SynceData();
    std::string GetAccountId() const { return playerData.uniqId; }
    void SetAccountData(const std::string& name, const std::string& phone);

    // ---- Currency. A grant whose `check` differs from `gameData.check` does nothing.

    void AddResource(std::string_view check, int coin, int gem, int xp);
    void AddResource(std::string_view check, int coin, int gem, int points, int xp);
    void AddCoin(std::string_view check, int coin);
    void AddGem(std::string_view check, int gem);
    /// Can the player pay? These tell the player when not, and take nothing.
    bool BudgetChecker(int price, bool needMessage);
    bool Gem_BudgetChecker(int price, bool needMessage);
    /// Pays and saves when the player can; silent otherwise.
    bool CostChecker(int price);
    bool Gem_CostChecker(int price);
    void Versus_cost(int id);
    void FreeRace_cost();
    void SetLeagueAvatar(int avatar);
    void ChangeName(const std::string& name, int price);
    /// Moves a balance, without overflow, and shows it in its counter. No check, no sound, no save.
    void ChangeCoins(int amount);
    void ChangeGems(int amount);

    // ---- Cars

    void BuyCar(int id, int price);
    void BuyCar(std::string_view check, int id);
    void BuyCarGem(int id, int price);
    void BuyCarCard(int type, int carId);
    /// A pack: each car that the player already has is refunded at half its gem price.
    void BuyMultipleCars(const std::vector<int>& id);
    void CurrentCar(int id);
    bool GetBoughtCar(int id) const;
    int GetCarGemPrice(int id) const;
    std::string GetCurCarName() const;
    bool KmChecker(int carId) const;
    /// The car on show in the garage; the selected one where there is no garage.
    int ViewedCar() const;

    /// Of the car on show.
    std::string GetCarClassType() const { return GetCarClassType(ViewedCar()); }
    std::string GetCarClassType(int id) const;
    /// Of the selected car.
    int GetCarClassTypeNumber() const { return GetCarClassTypeNumber(playerData.curCar); }
    int GetCarClassTypeNumber(int id) const;
    /// The letter of a class number.
    static std::string GetCarClassNameConverter(int id);
    /// The letter of the band that a car id lies in.
    static std::string GetCarClassNameByNumber(int id);
    int GetRandomOpponent() const;
    float PrizePercent() const;
    int GetGPTopSpeedFromCarClass() const;
    int GetGPTimeFromCarClass(int value) const;

    // ---- Tuning and stars

    /// Raises a line of the car on show; the caller checks the coins and the last level.
    void Tune(Stat stat, int price);
    void Tun_CarSpeed(int price) { Tune(Stat::speed, price); }
    void Tun_CarEngine(int price) { Tune(Stat::engine, price); }
    void Tun_CarBrake(int price) { Tune(Stat::brake, price); }
    void Tun_CarShifTime(int price) { Tune(Stat::shiftTime, price); }
    void Tun_CarNitro(int price) { Tune(Stat::nitro, price); }
    void Tun_CarWheels(int price) { Tune(Stat::wheels, price); }
    std::string GetCarTuningDescription(int id) const;

    /// The price of car `c`'s next level.
    int TuningCost(Stat stat, int c) const;
    int GetSpeedCost(int c) const { return TuningCost(Stat::speed, c); }
    int GetEngineCost(int c) const { return TuningCost(Stat::engine, c); }
    int GetBrakeCost(int c) const { return TuningCost(Stat::brake, c); }
    int GetShifTimeCost(int c) const { return TuningCost(Stat::shiftTime, c); }
    int GetNitroCost(int c) const { return TuningCost(Stat::nitro, c); }
    int GetWheelsCost(int c) const { return TuningCost(Stat::wheels, c); }
    int UpgradeCost(int val, int lvl, int curCar) const;

    float StatAtLevel(Stat stat, int id, int level) const;
    /// At the player's level, without stars.
    float CurrentStat(Stat stat, int id) const;
    float GetCurrentSpeed(int id) const { return CurrentStat(Stat::speed, id); }
    float GetCurrentEngine(int id) const { return CurrentStat(Stat::engine, id); }
    float GetCurrentBrake(int id) const { return CurrentStat(Stat::brake, id); }
    float GetCurrentShiftTime(int id) const { return CurrentStat(Stat::shiftTime, id); }
    float GetCurrentNitro(int id) const { return CurrentStat(Stat::nitro, id); }
    float GetCurrentWheels(int id) const { return CurrentStat(Stat::wheels, id); }

    /// Draws a tuning level for a computer-driven car.
    static int GetDifficulty(int difficulty);
    float AI_CurrentStat(Stat stat, int id, int dif) const { return StatAtLevel(stat, id, GetDifficulty(dif)); }
    float AI_GetCurrentSpeed(int id, int dif) const { return AI_CurrentStat(Stat::speed, id, dif); }
    float AI_GetCurrentEngine(int id, int dif) const { return AI_CurrentStat(Stat::engine, id, dif); }
    float AI_GetCurrentBrake(int id, int dif) const { return AI_CurrentStat(Stat::brake, id, dif); }
    float AI_GetCurrentShiftTime(int id, int dif) const { return AI_CurrentStat(Stat::shiftTime, id, dif); }
    float AI_GetCurrentNitro(int id, int dif) const { return AI_CurrentStat(Stat::nitro, id, dif); }
    float AI_GetCurrentWheels(int id, int dif) const { return AI_CurrentStat(Stat::wheels, id, dif); }

    /// Of `ViewedCar`; 0 before the first car is bought.
    int GetCurrentStars() const;
    /// What those stars add to the stat, in its own unit.
    float StarBonus(Stat stat) const;
    float Star_GetSpeedPercent() const { return StarBonus(Stat::speed); }
    float Star_GetEnginePercent() const { return StarBonus(Stat::engine); }
    float Star_GetBrakePercent() const { return StarBonus(Stat::brake); }
    float Star_GetShiftTimePercent() const { return StarBonus(Stat::shiftTime); }
    float Star_GetNitroPercent() const { return StarBonus(Stat::nitro); }
    float Star_GetWheelPercent() const { return StarBonus(Stat::wheels); }
    void Stars_Upgrade(int cardType, int carId, int amount);

    // ---- Cards. An unknown type or class holds no cards.

    int CardAmount(int type, int classes) const;
    std::string GetCardAmount(int type, int classes) const;
    /// Tells the player when there are too few.
    bool CardsChecker(int type, int classes, int price) const;
    bool CardsChecker(int type, int classes) const { return CardAmount(type, classes) > 0; }
    void UseCards(int type, int classes, int amount);
    void AddCard(int itemType, int amount, int itemClass, bool needSave);
    void AddCardByPurchaseLuckyBox(int itemType, int amount, int itemClass);
    static std::vector<int> GetCustomizeCommonCardTypeList();
    static std::vector<int> GetCustomizeLegendaryCardTypeList();
    static std::vector<int> GetCardTypeList();
    /// One card's worth in coins.
    int CardRealPrice(int type, int classes) const;
    int GetCarCardPrice(int id) const;

    // ---- League, experience and distance

    /// Takes the stake of a league race.
    void SetLeaguePointsTemp();
    static int GetLeaguePoints(int place);
    void ResetLeagueSeason(std::function<void(bool)> callback);
    void League_CollectRewards(std::function<void(bool)> callback, int id);
    League_Leaderboard_Item GetMyLeagueLeaderboardData() const;
    /// There is fuel for a league race.
    bool UseGas() const { return playerData.gas.count > 1; }
    /// Does not save.
    void SP_AddXP(int xp);
    /// One tick of distance.
    void AddKM(bool needSave);
    void AddKM(double dis);

    // ---- A car's look (DH_Looks.cpp). Without an id, the selected car's.

    static constexpr int kSelectedCar = -1;
    using LookSlot = std::array<int, 2>; ///< item, colour

    const PD_Cars& Car(int id = kSelectedCar) const;
    PD_Cars& Car(int id = kSelectedCar);
    LookSlot GetCarPatern(int id = kSelectedCar) const { return SlotOf(Car(id).paterns); }
    LookSlot GetCarDecals(int id = kSelectedCar) const { return SlotOf(Car(id).decals); }
    LookSlot GetCarRings(int id = kSelectedCar) const { return SlotOf(Car(id).rings); }
    LookSlot GetCarBrakes(int id = kSelectedCar) const { return SlotOf(Car(id).brakes); }
    LookSlot GetCarSpoilers(int id = kSelectedCar) const { return SlotOf(Car(id).spoilers); }
    LookSlot GetCarInterior(int id = kSelectedCar) const { return SlotOf(Car(id).interior); }
    LookSlot GetCarSteeringWheel(int id = kSelectedCar) const { return SlotOf(Car(id).steeringWheel); }
    bool GetCarPaternCon(int id = kSelectedCar) const { return Car(id).paterns.con; }
    bool GetCarDecalsCon(int id = kSelectedCar) const { return Car(id).decals.con; }
    bool GetCarSpoilersCon(int id = kSelectedCar) const { return Car(id).spoilers.con; }
    /// Back-fire, then police light: 1 when owned; and whether each is switched on.
    std::array<int, 2> GetCarAcc(int id = kSelectedCar) const;
    std::array<bool, 2> GetCarAccCon(int id = kSelectedCar) const;
    int GetCarColor(int id = kSelectedCar) const { return Car(id).carsColors; }
    int GetWindowsColor(int id = kSelectedCar) const { return Car(id).windowsColor; }
    int GetLightsColor(int id = kSelectedCar) const { return Car(id).lightsColor; }
    std::string GetPlate(int id = kSelectedCar) const { return Car(id).plate; }
    bool GetFly(int id = kSelectedCar) const { return Car(id).fly; }
    PD_Suspension& GetCarSuspension(int id = kSelectedCar) { return Car(id).suspension; }
    bool GetBackFire(int id) const { return Car(id).backFire.selected == 1 && Car(id).backFire.con; }
    bool SuspensionChecker(int id, double front, double rear, double c_f, double c_r) const;
    /// White for an index outside the palette.
    Color GetColor(int id) const;
    Color GetColor_HD(int id) const;
    static Color CommonColors(int id);
    static Color CommonColors_HDR(int id);

    // ---- Customisation, of the selected car. The bodies stand in `game/menu/customize/`.

    // These only write the record.
    void SetCarPatern(int patern, int color, bool con) { SetSlot(Car().paterns, patern, color, con); }
    void SetCarDecals(int patern, int color, bool con) { SetSlot(Car().decals, patern, color, con); }
    void SetCarSpoilers(int patern, int color, bool con) { SetSlot(Car().spoilers, patern, color, con); }
    void SetCarRings(int patern, int color) { SetSlot(Car().rings, patern, color); }
    void SetCarBrakes(int patern, int color) { SetSlot(Car().brakes, patern, color); }
    void SetCarInterior(int patern, int color) { SetSlot(Car().interior, patern, color); }
    void SetCarSteeringWheel(int patern, int color) { SetSlot(Car().steeringWheel, patern, color); }
    /// 0 is the back-fire, 1 the police light.
    void SetAccessories(int id, bool con);

    // These charge, sound and save; the caller checks the funds. Colours and items cost coins or cards.
    void CarColor(int id, int price);
    void WindowsColor(int id, int price);
    void CarsLightColor(int id, int price);
    void CarPatern(int patern, int color, bool con, int price);
    void CarPatern(int patern, int color, bool con, int c_type, int c_classes, int amount);
    void CarDecal(int patern, int color, bool con, int price);
    void CarRing(int patern, int color, int price);
    void CarRing(int patern, int color, int c_type, int c_classes, int amount);
    void CarBrake(int patern, int color, int price);
    void CarBrake(int patern, int color, int c_type, int c_classes, int amount);
    void CarSpoiler(int patern, int color, bool con, int price);
    void CarSpoiler(int patern, int color, bool con, int c_type, int c_classes, int amount);
    void CarInterior(int patern, int color, int price);
    void CarInterior(int patern, int color, int c_type, int c_classes, int amount);
    void CarSteering(int patern, int color, int price);
    void CarSteering(int patern, int color, int c_type, int c_classes, int amount);
    // Equipment costs gems or cards; an accessory only while the car does not own it.
    void Plate(const std::string& t, int price);
    void Plate_Card(const std::string& t, int price, int _type, int _class, int _amount);
    void Fly(bool con, int price);
    void Fly_Card(bool con, int price, int _type, int _class, int _amount);
    void SetCarSuspension(const PD_Suspension& sus, int price);
    void SetCarSuspension_Card(const PD_Suspension& sus, int type, int carClass, int amount);
    void CarCustomizeAccessories(int id, bool con, int price);
    /// Always the back-fire.
    void CarCustomizeAccessories_Card(int id, bool con, int _type, int _class, int _amount);
    // A part's colour is free.
    void CarPaternColor(int color) { RecolorSlot(Car().paterns, color); }
    void CarDecalColor(int color) { RecolorSlot(Car().decals, color); }
    void CarRingColor(int color) { RecolorSlot(Car().rings, color); }
    void CarBrakeColor(int color) { RecolorSlot(Car().brakes, color); }
    void CarSpoilerColor(int color) { RecolorSlot(Car().spoilers, color); }
    void CarInteriorColor(int color) { RecolorSlot(Car().interior, color); }
    void CarSteeringColor(int color) { RecolorSlot(Car().steeringWheel, color); }

    /// How far the camera stands from that tab's pose for the car on show.
    Vec3 GetCustomizeCamera(int id) const;
    /// "Customisation cost": the active tab's base price, as a text.
    std::string CC() const;

    // ---- Store and rewards. The bodies stand in `game/store/`.

    /// Counts one grant of a shop index. Does not save.
    void Shopping(int i);
    void BuyGem(std::string_view check, int k);
    /// The caller checks the gems.
    void BuyCoin(std::string_view check, int k);
    /// Counts one menu load towards the return of the doubled gold pack.
    void HandlerFirsTimeGem();
    bool GetNoAds() const { return firstTime || playerData.noAds; }
    void SetNoAds(bool no);

    /// Starts the next week's offer among `len` pages, and gives its page.
    int NextOffer(int len);
    void ShowSpecialOffer(bool con);
    void SpecialOffers_Buy(int type, std::string_view check);
    void DailyOffers_Set(const std::vector<DailyOfferModel>& offers);
    void DailyOffers_Reset();
    void DailyOffers_Claimed(int id);

    bool GetVip() const;
    /// The time left, as a text.
    std::string GetVipLength() const;
    /// Marks a VIP purchase as pending.
    void SetOnVipConditions(bool con);
    /// Tier `type`, confirmed by the server. Each of the other arguments counts only when it is its marker.
    void SetVIP(int vId, int doubleKM, int noAds, int len, int type);
    void SetVIP(std::string_view check, int seconds);
    void VIP_Over();

    void SetFirstTimeBox();
    /// 99 when every league chest slot is taken.
    int GetFreeChestsSlot() const;
    /// `action` runs before the confirmed status is stored.
    void SetChestStatus(std::function<void(bool con, int msg)> action, int id, int value, double chestTime);
    void ChestRewards(std::function<void(bool)> action, int chestId, int chestValue);

    void DailyLogin_Claim();
    void SetDailyQuest(int id, double val);
    void DailyQuest_Claimed(int id);
    void ResetDailyQuest();
    /// Counts one free video. Does not save.
    void FreeCoinStuff();

    /// "SP" is the season pass. This one redraws its screen.
    void SP_Initialize();
    /// Only once the season has ended.
    void SP_ResetSeason();
    void SP_ResetSeason_Force();
    void SP_AddPass(std::string_view check);
    void SP_Claim(bool isPass, int id);

    /// Redraws the wheel's ticket count and countdown.
    void CalculateTicketTime();
    void FreeTicket();
    void AddSilverTicket(std::string_view check, int amount);
    /// Completes within the call.
    void UseTicket(const std::function<void(bool used)>& callback);
    /// Tickets that the server holds replace the player's.
    void TransferSilverTicket();

    void Nourooz_Claim();
    void Nourooz_Claim_LastPrize(int itemId);

private:
    static LookSlot SlotOf(const PD_Cars_Data& slot) { return {slot.selected, slot.color}; }
    static void SetSlot(PD_Cars_Data& slot, int item, int color, bool con);
    static void SetSlot(PD_Cars_Data& slot, int item, int color) { SetSlot(slot, item, color, slot.con); }
    void RecolorSlot(PD_Cars_Data& slot, int color);

    void OnSceneLoaded(int index);
    bool WriteSave();
    Routine MakeFirstSave();
    Routine KeepSaving();
    /// Takes a player read from the save; false when there is none to take.
    bool Adopt(std::optional<PlayerData> stored);
    void LookUpDeviceAccount();
    void GiveCar(int id);
    int CarIndex(int id) const;

    bool tutorialArmed_ = false; ///< the new player's tutorial has been put on its first step
    bool unsaved_ = false;       ///< the last save failed
    int saveError_ = 0;          ///< its `errno`
    bool damagedSave_ = false;   ///< an unreadable save is still in place, and must not be overwritten
};

} // namespace ruvo
