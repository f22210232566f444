/*
 * Moves coins and gems in and out of the player's balance. Each change here passes through
 * ChangeCoins or ChangeGems, which also update the counters on screen but leave saving to the
 * caller, so that several changes can share one save. BudgetChecker and Gem_BudgetChecker only
 * test and report, while CostChecker and Gem_CostChecker test and pay in one step. The remaining
 * charges are made without a test, so the caller must check the balance first.
 */
#include "engine/core/Lists.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LeagueHandler.h"
#include "game/gameplay/League_MatchHandler.h"
#include "game/menu/ChangeNameHandler.h"
#include "game/menu/PanelsHandler.h"
#include "game/menu/ResourceHandler.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/Amounts.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Client.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"
#include "game/playerdata/SFXHandler.h"
#include "game/store/ShopPanelHandler.h"

namespace ruvo {
namespace {

constexpr int kShopOffersPage = 0, kShopGemPage = 2;

void OpenGemShop() {
    if (GameManager::IsMenu()) {
        if (auto* panels = PanelsHandler::ins()) panels->Do(MenuPanel::Shop);
        if (auto* name = ChangeNameHandler::ins()) name->Active(false);
    }
    if (auto* shop = ShopPanelHandler::ins()) {
        // By way of another page, so that the gem page plays its entry even when it was the open one.
        shop->ChangePanel(kShopOffersPage);
        shop->ChangePanel(kShopGemPage);
    }
}

} // namespace

// An amount of 0 is valid and just redraws the counter, which InitializeData relies on.
void DH::ChangeCoins(int amount) {
    AddTo(playerData.res.coin, amount);
    if (auto* counters = ResourceHandler::ins()) counters->COIN(playerData.res.coin);
}

void DH::ChangeGems(int amount) {
    AddTo(playerData.res.gem, amount);
    if (auto* counters = ResourceHandler::ins()) counters->GEM(playerData.res.gem);
}

// The third number is XP in this form but league points in the longer one: (check, 100, 5, 20)
// gives 20 XP.
void DH::AddResource(std::string_view check, int coin, int gem, int xp) { AddResource(check, coin, gem, 0, xp); }

void DH::AddResource(std::string_view check, int coin, int gem, int points, int xp) {
    if (check != gameData.check) return;
    ChangeCoins(coin);
    ChangeGems(gem);
    AddTo(serverData.leagueData.points, points);
    SP_AddXP(xp);
    if (coin > 0 || gem > 0) SFXHandler::Buttons(Sfx::kResourceGained);
    Save();
}

void DH::AddCoin(std::string_view check, int coin) {
    if (check != gameData.check) return;
    ChangeCoins(coin);
    if (coin > 0) SFXHandler::Buttons(Sfx::kResourceGained);
    Save();
}

void DH::AddGem(std::string_view check, int gem) {
    if (check != gameData.check) return;
    ChangeGems(gem);
    if (gem > 0) SFXHandler::Buttons(Sfx::kResourceGained);
    Save();
}

bool DH::BudgetChecker(int price, bool needMessage) {
    if (playerData.res.coin >= price) return true;
    if (needMessage) Notification::Failure(Msg::kNotEnoughCoins);
    // Plays even when needMessage is false; that flag mutes just the notice.
    SFXHandler::Buttons(Sfx::kCannotPay);
    return false;
}

bool DH::Gem_BudgetChecker(int price, bool /*needMessage*/) {
    if (playerData.res.gem >= price) return true;
    Notification::Failure(Msg::kNotEnoughGems);
    // During this tutorial step the player gets the notice alone, and the shop stays closed.
    if (TutorialHandler::Get(TutorialStep::kTour)) return false;
    OpenGemShop();
    SFXHandler::Buttons(Sfx::kCannotPay);
    return false;
}

// Fails silently, unlike BudgetChecker. On true the price is already paid and saved, so the caller
// must not charge it again.
bool DH::CostChecker(int price) {
    if (playerData.res.coin < price) return false;
    ChangeCoins(-price);
    Save();
    return true;
}

bool DH::Gem_CostChecker(int price) {
    if (playerData.res.gem < price) return false;
    ChangeGems(-price);
    Save();
    return true;
}

void DH::Versus_cost(int id) {
    ChangeCoins(-At(gameData.versus_betCost, id));
    Save();
}

void DH::FreeRace_cost() {
    // The minus applies before the division, which rounds towards zero: a reward of 501 costs 250.
    ChangeCoins(-gameData.FreeRaceReward / 2);
    Save();
}

void DH::SetLeagueAvatar(int avatar) {
    ChangeCoins(-gameData.changeAvatarCost);
    playerData.leagueData.avatar = avatar;
    Save();
}

void DH::ChangeName(const std::string& name, int price) {
    ChangeGems(-price);
    // The new name is stored, shown and saved before the server is told.
    playerData.profile.nickName = name;
    if (auto* match = League_MatchHandler::ins()) match->SetPlayerName(name);
    if (auto* league = LeagueHandler::ins()) league->SetName(name);
    SFXHandler::Buttons(Sfx::kPurchase);
    Save();
    const Pack_1 pack{
        .methodName = "SetNickName", .deviceId = CF::GetDeviceId(), .uniqId = serverData.uniqId, .nickName = name};
    // No reply handler is passed, so the local name and the payment stand whatever the server
    // answers.
    Client::Request(nullptr, pack.methodName, pack, false, false);
}

} // namespace ruvo
