/*
 * Settles a mission that has ended and leads the player on. Do stores the result in members, then
 * shows the panel, offers a chest, counts the mission and hands out the reward; the later steps
 * read those members, so their order matters. From the panel, league and versus races go to the
 * main menu, while other missions just close it and the ride goes on. A countdown can also leave
 * for the menu by itself.
 */
#include "game/gameplay/GP_EndGame.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/player_stat.h"
#include "game/gameplay/CalculateDistance.h"
#include "game/gameplay/DisconnectHandler.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_EndGame_Button.h"
#include "game/gameplay/GP_Soccer.h"
#include "game/gameplay/GP_Speed.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Gameplay_PanelHandler.h"
#include "game/gameplay/ModeHandler.h"
#include "game/gameplay/SpawnCar.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/SFXHandler.h"
#include "game/store/AdiveryHandler.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_MobileButtons.h"
#include "game/world/FreeRace_PanelHandler.h"
#include "game/world/LobbyManager.h"

namespace ruvo {

namespace {

// Marks a missing statistic or quest; CountMission tests the two separately, so a kind can have
// one without the other.
constexpr int kNone = 0;
// Given for a lost mission and for a race place beyond the paid ones.
constexpr int kConsolationXp = 5;

/// What a kind of mission counts for.
struct Tally {
    int xp;        ///< for a success
    int statistic; ///< the mode's number in the usage statistics
    int quest;
};
/// By `GP_Type`.
constexpr Tally kTallies[kMissionTypeCount] = {{25, 1, 6},  {20, 2, 7},         {20, -1, kNone},   {15, 3, 8},
                                               {20, 4, 9},  {20, -1, kNone},    {20, 5, 10},       {20, 6, 11},
                                               {20, 7, 12}, {20, kNone, kNone}, {20, kNone, kNone}};

// The type is used as an index, so the rows of kTallies have to keep the order of GP_Type.
const Tally& CurrentTally() { return kTallies[static_cast<int>(GP::ins()->GpType())]; }

int EarnedXp(bool isSuccess, int place) {
    if (GP::ins()->GpType() != GP_Type::race) return isSuccess ? CurrentTally().xp : kConsolationXp;
    // Places count from 1. A usual race pays 25, 15 and 10, then 5 from the fourth place on;
    // versus pays 20 to the winner and 5 to the loser.
    const std::vector<int> byPlace = GameManager::IsVersusMode() ? std::vector{20} : std::vector{25, 15, 10};
    return At(byPlace, place - 1, kConsolationXp);
}

std::string Title(bool isSuccess) {
    if (!isSuccess) return LH::DC("You Lose!", "باختی");
    // A tie reaches this line only as a success. The type is tested first, so GP_Soccer::ins() is
    // not touched in other missions.
    const bool tie = GP::ins()->GpType() == GP_Type::soccer && GP_Soccer::ins()->onTie;
    return LH::DC("Welldone Driver!", tie ? "تساوی" : "پیروزی");
}

std::string Description(bool isSuccess, int place) {
    const GP_Type type = GP::ins()->GpType();
    // A race names the place whether it was won or lost, so it is handled before the success
    // texts.
    if (type == GP_Type::race)
        return LH::DC(Format("You finished the race as {}", place), Format(" رتبه شما {}", place));
    if (type == GP_Type::freight && isSuccess)
        return LH::DC("Goods are transported successfully!", "محموله ها سالم به مقصد رسید");

    std::string english = isSuccess ? "You are completed the mission!" : "You lost the mission!";
    if (type == GP_Type::speed)
        english += Format(" {} record is {} KM/H", isSuccess ? "Your" : "your", GP_Speed::ins()->reachedSpeed);
    return LH::DC(english, isSuccess ? "ماموریت با موفقیت انجام شد" : "ماموریت شکست خورد");
}

void CountMission(bool isSuccess) {
    const Tally& tally = CurrentTally();
    // Statistics count lost missions as well; the daily quest below counts successes only.
    if (auto* stats = player_stat::ins(); stats && tally.statistic != kNone) stats->Modes(tally.statistic);
    if (isSuccess && tally.quest != kNone) DH::ins()->SetDailyQuest(tally.quest, 1);
}

} // namespace

void GP_EndGame::Do(bool isSuccess, int coins, int gems, bool surrendered, int leaguePoints, int place) {
    DH& data = *DH::ins();
    // Every mission that ends here counts as a ride, even a lost or surrendered one.
    ++data.playerData.ride_experience;
    ReleaseControls();
    // An online race runs on behind the pause menu.
    if (auto* pause = Gameplay_PanelHandler::ins(); pause && IsShown(pause->pauseMenu)) pause->Resume();

    won_ = isSuccess;
    granted_ = false;
    // Reads onFreeRace, so it has to run before that flag is cleared further down.
    ApplyMultipliers(coins, gems);
    points = leaguePoints;
    // The loser of a versus race is always second, whatever place was passed in.
    curPos = GameManager::IsVersusMode() && !isSuccess ? 2 : place;
    // A surrender earns nothing, not even the consolation. Uses curPos, which has to be settled
    // first: a lost versus race is place 2 and gives 5.
    xp = surrendered ? 0 : EarnedXp(isSuccess, curPos);

    Present();
    OfferChest();
    CountMission(isSuccess);
    HandOut();
    RefreshVideoButton();

    GameManager::ins()->onFreeRace = false;
    if (auto* challenges = FreeRace_PanelHandler::ins()) challenges->accepted = false;
    if (auto* tutorial = TutorialHandler::ins(); tutorial && !isSuccess) tutorial->Handler_FirstLose();
}

void GP_EndGame::ReleaseControls() {
    if (!ev) return;
    // A button that is hidden lets go of its finger.
    if (ev->Owner().ActiveSelf()) {
        ev->Owner().SetActive(false);
        ev->Owner().SetActive(true);
    }
    ev->ResetButtons();
}

// The reasons for double coins do not add up: 100 coins become 200 for a VIP in versus mode, not
// 400. In a free race a VIP's coins stay single outside versus mode, but the gems are doubled all
// the same.
void GP_EndGame::ApplyMultipliers(int coins, int gems) {
    const bool vip = DH::ins()->GetVip();
    const bool doubleCoins = GameManager::IsVersusMode() || (vip && !GameManager::ins()->onFreeRace);
    coin = doubleCoins ? 2 * coins : coins;
    gem = vip ? 2 * gems : gems;
}

void GP_EndGame::Present() {
    const bool vip = DH::ins()->GetVip();
    SetShown(At(vipObject, 0), vip);
    // Shown for the one case where VIP makes the difference: second place in the league, which
    // OfferChest rewards for a VIP only.
    SetShown(At(vipObject, 1), vip && GameManager::IsLeagueMode() && curPos == 2);
    SetShown(wonLook, won_);
    SetShown(lostLook, !won_);
    ui::SetText(titleTxt, Title(won_));
    ui::SetText(descriptionTxt, Description(won_, curPos));
    // The same test as in GP_EndGame_Button::OnClick; the two have to agree, or the label would
    // promise the wrong way out.
    const bool leadsToMenu = GameManager::IsLeagueMode() || GameManager::IsVersusMode();
    ui::SetText(backButtonTxt,
                leadsToMenu ? LH::DC("Back to main menu", "بازگشت به منوی اصلی") : LH::DC("Continue", "ادامه"));
    EndGamePanel(true);
}

void GP_EndGame::OfferChest() {
    constexpr int kNoFreeSlot = 99;
    // Only the league gives chests: to the winner, and to the second as well with VIP.
    const int lastChestPlace = DH::ins()->GetVip() ? 2 : 1;
    if (!GameManager::IsLeagueMode() || curPos > lastChestPlace) return;
    boxSlot = DH::ins()->GetFreeChestsSlot();
    // With every slot taken there is no chest and no notice.
    if (boxSlot == kNoFreeSlot) return;

    ShowAll({noti_boxPanel, boxPanel}, true);
    SFXHandler::Buttons(Sfx::kSuccess);
    boxId = CF::GetLuckyBox();
    for (ui::Image* picture : {boxIcon, noti_boxIcon}) {
        // Box ids start at 1 and the sprites at 0, so box 1 takes sprite 0.
        if (picture) picture->sprite = At(boxSprites, boxId - 1);
    }
}

// Closing does more than opening: it also resets the video state for the next result and lets the
// ad handler refresh its button.
void GP_EndGame::EndGamePanel(bool shown) {
    SetShown(endPanel, shown);
    if (shown) return;
    compeleteAd = false;
    if (auto* ads = AdiveryHandler::ins()) ads->RewardedAdsButtonHandler();
}

void GP_EndGame::TimerBackButtonHandler(int seconds) {
    // A second call while the count runs is ignored, so two routines cannot write the label in
    // turn.
    if (!countdown_.Running()) countdown_ = StartRoutine(BackButtonHandler(seconds));
}

// The count pauses while the chest notice is open, though the label is still rewritten each
// second. Ten seconds with a notice open for four of them take about fourteen. Zero or less leaves
// at once.
Routine GP_EndGame::BackButtonHandler(int seconds) {
    while (seconds > 0) {
        ui::SetText(backButtonTxt,
                    LH::DC(Format("Back to main menu {}", seconds), Format("بازگشت به منوی اصلی {}", seconds)));
        co_await Seconds(1);
        // The notice cannot be closed from under the overlay of a lost connection.
        const auto* watcher = DisconnectHandler::ins();
        if (!IsShown(noti_boxPanel) || (watcher && watcher->isLostConnections)) --seconds;
    }
    BackToMainMenu();
}

void GP_EndGame::BackToMainMenu() {
    // The button and the countdown can both get here; only the first call acts, so the map is not
    // switched twice.
    if (std::exchange(leaving_, true)) return;
    if (auto* lobby = LobbyManager::ins(); lobby && GameManager::LocalMode()) lobby->Disconnect();
    // The distance is saved and the camera cleaned up while their objects still exist, before the
    // scene is switched.
    if (auto* odometer = CalculateDistance::ins()) odometer->Save();
    if (auto* spawner = SpawnCar::ins(); spawner && spawner->cam) spawner->cam->CleanUp();
    // The time scale is global, so a slowed or paused ride would otherwise carry over into the
    // menu.
    Time::SetScale(1);
    LoadingScreen::ins()->SwitchMap(kMenuScene);
}

// Outside league and versus the player stays in the world: the panel closes, the driving lines go,
// and ModeHandler is asked for an offer at the spot where the car stands.
void GP_EndGame_Button::OnClick() {
    GP_EndGame& panel = *GP_EndGame::ins();
    if (GameManager::IsLeagueMode() || GameManager::IsVersusMode()) return panel.BackToMainMenu();
    panel.EndGamePanel(false);
    GP::ins()->ContinueGame();
    if (auto* markers = ModeHandler::ins()) markers->OfferWhereTheCarStands();
}

} // namespace ruvo
