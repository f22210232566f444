/*
 * Copies the server's configuration reply into DH's records and hands its parts to the screens
 * that exist in the scene. CheckConnection's timed probe asks Kills first, then runs ApplyAccount
 * and ApplyServices in one go; its check on demand reports to its caller between the two. Both
 * halves read `sd` and `host` without a test, so the caller must have made sure of them, while the
 * reply's optional parts are tested here. Prices go through DH's gameData, where the shop screens'
 * refresh finds them.
 */
#include "game/backend/Configuration.h"

#include "engine/core/Lists.h"
#include "game/backend/GH.h"
#include "game/backend/GoogleSignIn.h"
#include "game/backend/MaintenanceController.h"
#include "game/backend/Referral.h"
#include "game/backend/Sign.h"
#include "game/backend/VersionController.h"
#include "game/backend/WG.h"
#include "game/backend/player_stat.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LeagueHandler.h"
#include "game/menu/Leaderboard.h"
#include "game/menu/Leaderboard_SeasonRewards.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Packs.h"
#include "game/store/Adss.h"
#include "game/store/CafePayment.h"
#include "game/store/ChestsHandler.h"
#include "game/store/NouroozGift.h"
#include "game/store/PurchaseCoinHandler.h"
#include "game/store/PurchaseGemHandler.h"
#include "game/store/Shop_SpecialOffer.h"
#include "game/store/Shop_SpecialOffers.h"
#include "game/store/Shop_VIP.h"
#include "platform/Prefs.h"

namespace ruvo::Configuration {
namespace {

/// How old an account without a join time is taken to be, in seconds.
constexpr double kAssumedAccountAge = 7'500'000;

template <class Entry>
const std::optional<Entry>& OfThisEdition(const PerEdition<Entry>& entries) {
    if (CafePayment::IsGooglePlay()) return entries.google;
    // An edition that is neither Google Play nor Myket gets the cafe entry.
    return CafePayment::IsMyket() ? entries.myket : entries.cafe;
}

template <class Screen, class Entry>
void ShowNotice(const PerEdition<Entry>& entries) {
    if (const auto& entry = OfThisEdition(entries); entry && Screen::ins()) Screen::ins()->Initialize(*entry);
}

void StampFirstLogin(DH& data) {
    // A true flag means that the stamp has been made: the first call finds false, sets it and goes
    // on, and later calls return here.
    if (std::exchange(data.isFirstLogin, true)) return;
    data.serverData.lastSeen = CF::GetCurTime();
    // A missing join time is put about 87 days back: a login at 1,700,000,000 gives 1,692,500,000.
    if (data.serverData.joinTime <= 0) data.serverData.joinTime = data.serverData.lastSeen - kAssumedAccountAge;
}

void ApplyLeague(const Response_Pack_2& reply) {
    if (auto* chests = ChestsHandler::ins()) chests->Initialize();
    LeagueHandler* league = LeagueHandler::ins();
    // Has to come before the season track below, which is given the league's name.
    if (league) league->Initialize();
    if (auto* board = Leaderboard::ins(); board && reply.winnerData)
        board->WinnersInitialize(reply.winnerData->leaderboard.list);
    if (auto* track = Leaderboard_SeasonRewards::ins(); track && league) {
        track->Initialize(reply.season, reply.timer, league->LeagueName(), reply.sd->leagueData.points);
    }
}

/// A list that is too short would leave a product without a price, so the last good one stays.
void TakePrices(std::vector<int>& own, const std::vector<int>& server) {
    // Copies as many prices as the game has products. With three of its own, a list of five gives
    // its first three, and a list of two changes nothing.
    if (server.size() >= own.size()) std::copy_n(server.begin(), own.size(), own.begin());
}

void ApplyPrices(const PriceData_baseModel& prices) {
    DH& data = *DH::ins();
    GameData& content = data.gameData;
    TakePrices(content.starterPackCost, prices.starterPack);
    // The offers get the time left until OfferTimer, which is negative once that moment has
    // passed.
    if (auto* offers = Shop_SpecialOffers::ins()) offers->Initialize(data.playerData.OfferTimer - CF::GetCurTime());
    content.SpecialOffers(prices.specialOffers.price, prices.specialOffers.value);
    if (auto* bundle = Shop_SpecialOffer::ins()) bundle->Initialize(data.playerData.regularOfferIndex);
    // For gems, coins and VIP the lists are stored before the screen's refresh is called, so that
    // it finds the new prices in gameData.
    TakePrices(content.gemCost, prices.gold.price);
    TakePrices(content.gemValue, prices.gold.value);
    if (auto* gems = PurchaseGemHandler::ins()) gems->IniteValue();
    TakePrices(content.coinCost, prices.coin.price);
    TakePrices(content.coinValue, prices.coin.value);
    if (auto* coins = PurchaseCoinHandler::ins()) coins->IniteValue();
    TakePrices(content.vipCost, prices.vip);
    if (auto* vip = Shop_VIP::ins()) vip->InitilizePrices();
    TakePrices(content.seasonPassCost, prices.seasonTicket);
    data.SP_Initialize();
}

} // namespace

bool Kills(const Response_Pack_2& reply) {
    if (!reply.updateData) return false;
    const auto& entry = OfThisEdition(reply.updateData->kill_controller);
    // The flag alone does not kill: both keys of this edition's entry must also equal those of the
    // reply's `host`. With the flag set and one key different, the game goes on.
    return entry && entry->kill && entry->key_1 == reply.host->key_1 && entry->key_2 == reply.host->key_2;
}

void ApplyAccount(const Response_Pack_2& reply) {
    DH& data = *DH::ins();
    data.serverData = *reply.sd;
    data.hostData = *reply.host;
    // Must follow the copy of `sd`, which replaces the whole record and would wipe out the stamped
    // times.
    StampFirstLogin(data);
    data.TransferSilverTicket();
    if (GameManager::IsMenu()) ApplyLeague(reply);
    if (auto* account = Sign::ins()) account->InitializeSignUp();
    // GH::Check clears serverData.gift while it works, which is why it takes its own copy of the
    // gift.
    if (auto* gifts = GH::ins()) gifts->Check(data.serverData.gift);
}

void ApplyServices(const Response_Pack_2& reply) {
    const ServerData& account = *reply.sd;
    if (auto* statistics = player_stat::ins()) statistics->Inite();
    if (auto* draw = WG::ins()) {
        // Without winner data the draw gets the list of a default WinnerData. That temporary lives
        // until the call returns, so the list can be passed straight from it.
        draw->Initialize(reply.giftData, reply.winnerData.value_or(WinnerData{}).weekly_gift.list,
                         reply.host->weekly_gift_timer);
    }
    if (auto* invitation = Referral::ins()) {
        invitation->Initialize(account.referral.invitedCode, account.uniqId, Count(account.referral.yourFriends));
    }
    if (auto* festival = NouroozGift::ins()) festival->Initialize(account.nourooz, reply.host->nouroozData);
    // Outside Iran, or when the reply has no Iranian prices, gameData keeps the prices it has.
    if (CafePayment::IsIran() && reply.priceData && reply.priceData->iran) ApplyPrices(*reply.priceData->iran);
    if (reply.updateData) {
        ShowNotice<VersionController>(reply.updateData->version_controller);
        ShowNotice<Adss>(reply.updateData->ad_controller);
        ShowNotice<MaintenanceController>(reply.updateData->maintenance_controller);
    }
    // This runs with every configuration applied, but GoogleSign does nothing once connected, so
    // repeats do not sign the player out.
    if (GoogleSignIn::ins() && !platform::Prefs::GetString("googlesign").empty()) GoogleSignIn::ins()->GoogleSign();
}

} // namespace ruvo::Configuration
