// Hands the player's state to the menu's screens. Their order matters: later ones read what earlier ones set up.

#include "engine/ui/Text.h"
#include "game/backend/Referral.h"
#include "game/backend/Sign.h"
#include "game/gameplay/LeagueGasHandler.h"
#include "game/gameplay/League_MatchHandler.h"
#include "game/menu/CarList.h"
#include "game/menu/ChangeAvatar.h"
#include "game/menu/ChangeNameHandler.h"
#include "game/menu/ContactHandler.h"
#include "game/menu/InitializeCosts.h"
#include "game/menu/PanelsHandler.h"
#include "game/menu/UnlockMsgHandler.h"
#include "game/menu/customize/ColorHandler.h"
#include "game/playerdata/ActiveCars.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/store/AdiveryHandler.h"
#include "game/store/CarPackHandler.h"
#include "game/store/DailyLogin.h"
#include "game/store/DailyQuest.h"
#include "game/store/Inventory.h"
#include "game/store/RemoveAdHandler.h"
#include "game/store/Shop_BoxHandler.h"
#include "game/store/Shop_CarBoxHandler.h"
#include "game/store/Shop_DailyOffers.h"
#include "game/store/Shop_TicketHandler.h"
#include "game/store/Shop_VIP.h"

namespace ruvo {
namespace {

// Old versions added the current time to the end of VIP a second time.
constexpr double kDoubledVipStamp = 80'000'000'000;
// Subtracted once from a doubled end: 127,700,000,000 becomes 63,866,352,800, which is below the
// threshold and is left alone on the next run.
constexpr double kDoubledVipExcess = 63'833'647'200;

// Time left until the stamp, negative once it has passed. Screens with a countdown mostly get this
// remainder, while the VIP and fuel screens are handed the stored value itself.
double Until(double stamp) { return stamp - CF::GetCurTime(); }

// Each screen is found through ins() and skipped when there is none, so this also works with only
// some of the screens present. The same holds for the two functions below.
void PushGarageAndProfile(const DH& dh) {
    const PlayerData& player = dh.playerData;
    if (auto* costs = InitializeCosts::ins()) costs->Do();
    if (auto* garage = CarList::ins()) {
        garage->InitializeIraniCars();
        garage->CleanUpList();
    }
    if (auto* inventory = Inventory::ins()) {
        inventory->Initialize();
        inventory->InitilizeCarCardsData();
    }
    if (auto* avatar = ChangeAvatar::ins()) {
        avatar->Initialize(player.leagueData.avatar, std::to_string(dh.gameData.changeAvatarCost));
    }
    if (auto* name = ChangeNameHandler::ins()) ui::SetText(name->nameText, player.profile.nickName);
    // The match screen keeps its own name and avatar, so they are handed over here as well as to
    // the menu's forms.
    if (auto* match = League_MatchHandler::ins()) {
        match->SetPlayerName(player.profile.nickName);
        match->SetPlayerAvatar(player.leagueData.avatar);
    }
    if (auto* colors = ColorHandler::ins()) colors->InitializeBodyImageColor();
}

void PushShop(DH& dh) {
    const PlayerData& player = dh.playerData;
    // Sets the bundle ids for the current store before the shop screens below are initialized.
    dh.gameData.ChangeSpecialOffersId();
    if (auto* vip = Shop_VIP::ins()) vip->Initialize(player.vip.length);
    if (auto* panels = PanelsHandler::ins()) SetShown(panels->vipObject, dh.GetVip());
    if (auto* contact = ContactHandler::ins()) contact->RateUsPanel();
    if (auto* removeAds = RemoveAdHandler::ins()) removeAds->Initialize();
    if (auto* packs = CarPackHandler::ins()) packs->Initialize();
    if (auto* tickets = Shop_TicketHandler::ins()) tickets->Initialize();
    if (auto* chests = Shop_BoxHandler::ins()) {
        chests->Initialize();
        chests->IniteTimer(Until(player.freeChestTimer));
    }
    // Car chests run on a stamp of their own, apart from the ordinary free chest above.
    if (auto* chests = Shop_CarBoxHandler::ins()) {
        chests->Initialize();
        chests->IniteTimer(Until(player.freeCarChestTimer));
        chests->InitilizeCarCardsData();
    }
}

void PushProgress(DH& dh) {
    const PlayerData& player = dh.playerData;
    if (auto* login = DailyLogin::ins()) login->Initialize(player.dailyLogin);
    if (auto* quests = DailyQuest::ins()) quests->Initialize(Until(player.dailyQuest.timer));
    if (auto* cars = ActiveCars::ins()) cars->Initialize(Until(player.OfferTimer));
    if (auto* locks = UnlockMsgHandler::ins()) locks->Initialize(player.km);
    if (auto* garage = CarList::ins()) garage->IniteStars();
    if (auto* sign = Sign::ins()) sign->InitializeAccountData(player.profile.realName, player.profile.phoneNumber);
    if (auto* fuel = LeagueGasHandler::ins()) fuel->Initialize(player.gas.count, player.gas.timer);
    if (auto* offers = Shop_DailyOffers::ins()) offers->Initialize(Until(player.dailyoffers.time));
    // An empty uniqId means there is no code to show, so the referral screen is left as it is.
    if (auto* referral = Referral::ins(); referral && !player.uniqId.empty()) referral->YourCodeInit(player.uniqId);
    // Season 0 is reset first, because SP_Initialize must run on the season's new state.
    if (player.sp.season == 0) dh.SP_ResetSeason();
    dh.SP_Initialize();
    dh.CalculateTicketTime();
}

// Repairs a stored VIP end that holds the current time twice. Ends at or below the threshold are
// taken as correct and not touched.
void MigrateVipEnd(DH& dh) {
    // A reference into the player's data, so the subtraction below changes the stored value
    // itself.
    double& end = dh.playerData.vip.length;
    if (end <= kDoubledVipStamp) return;
    end -= kDoubledVipExcess;
    // If the corrected end has already passed, VIP is ended; otherwise the repaired value is saved
    // at once, so that the repair is not needed again.
    Until(end) <= 0 ? dh.VIP_Over() : dh.Save();
}

} // namespace

// Fills the menu from the loaded player data in a fixed order: garage and profile, then the shop,
// then progress. The int argument is not used.
void DH::InitializeData(int) {
    UpdateChages();
    // Adding nothing leaves the balances as they are but makes both counters show them.
    ChangeCoins(0);
    ChangeGems(0);
    HandlerFirsTimeGem();
    PushGarageAndProfile(*this);
    PushShop(*this);
    PushProgress(*this);
    AdiveryHandler::Interstitial_Show();
    MigrateVipEnd(*this);
    // Set only after the screens have been filled, so the flag means that the menu already shows
    // the player's data. The special offer comes last, on top of that.
    gotData = true;
    ShowSpecialOffer(true);
}

} // namespace ruvo
