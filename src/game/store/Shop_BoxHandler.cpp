/*
 * Opens the game's chests: draws the cards, grants and saves them, then plays the reveal on the
 * panel. Do is the way in for both chest tabs, and it works without a panel because the gain is
 * stored before the screen is touched. Present then shows the closed chest and waits; a tap runs
 * OpenChest, which starts the Reveal routine, and the back button appears at its end. What the
 * panel holds is a picture of a grant already made, so a reveal cut short loses no cards.
 */
#include "game/store/Shop_BoxHandler.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "game/backend/player_stat.h"
#include "game/store/ChestsHandler.h"
#include "game/store/DailyQuest.h"
#include "game/store/Inventory_Item.h"
#include "game/store/Shop_CarBoxHandler.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {

constexpr int kFreeChestSeconds = 3 * kSecondsPerHour;
constexpr int kFreeCarChestSeconds = 8 * kSecondsPerHour;
/// Real seconds after each card that is dealt.
constexpr float kDealPause = 0.25f;

// Do grants this amount and Present prints it, so the two cannot differ. The index is unchecked:
// the chest must have passed IsValid.
int LeagueCoins(const Chest& chest) { return Content().chestRewardCoin[chest.Tier()]; }
int LeagueGems(const Chest& chest) { return Content().chestRewardGem[chest.Tier()]; }

// Stores the moment the next free chest is due rather than the seconds left, so the wait does not
// depend on a running tab. A car chest opened now is due in 8 hours, another in 3.
void RestartFreeChest(bool isCar) {
    const int seconds = isCar ? kFreeCarChestSeconds : kFreeChestSeconds;
    (isCar ? Player().freeCarChestTimer : Player().freeChestTimer) = CF::GetCurTime() + seconds;
    ChestTab* tab = Shop_BoxHandler::ins();
    if (isCar) tab = Shop_CarBoxHandler::ins();
    // Without a tab in the scene only the stored time changes.
    if (tab) tab->IniteTimer(seconds);
}

// Customisation cards go in as type, amount, rarity. Car cards use kCarCard as the type and put
// the car id where the rarity would be.
void GrantCards(const ChestCards& cards) {
    const auto grant = [](int type, int amount, int index) {
        // Lists are indexed by type or car id, so a zero just marks a card that was not drawn.
        if (amount > 0) Holder().AddCardByPurchaseLuckyBox(type, amount, index);
    };
    for (int rarity = 0; rarity < kCardRarityCount; ++rarity) {
        const std::vector<int>& byType = cards.byRarity[rarity];
        for (int type = 0; type < Count(byType); ++type) grant(type, byType[type], rarity);
    }
    for (int car = 0; car < Count(cards.cars); ++car) grant(kCarCard, cards.cars[car], car);
}

} // namespace

void Shop_BoxHandler::Do(std::string_view check, int id, bool isShop, bool isCar, int a, bool noQuest, int carType) {
    const Chest chest{id, isShop, isCar, a, noQuest, carType};
    // Nothing has been granted, counted or restarted yet when a call is turned away here.
    if (!IsGuard(check) || !chest.IsValid()) return;
    DH& dh = Holder();
    if (chest.IsLeague()) dh.AddResource(check, LeagueCoins(chest), LeagueGems(chest), 0);
    if (auto* statistics = player_stat::ins()) {
        if (isShop) statistics->Custom_Chest(id);
        if (isCar) statistics->Custom_Car(id);
    }
    // A free chest restarts its timer and does not advance the quest; a paid customisation chest
    // does, unless noQuest is set.
    if (chest.IsFree()) {
        RestartFreeChest(isCar);
    } else if (isShop && !isCar && !noQuest) {
        dh.SetDailyQuest(kOpenChestQuest, 1);
    }

    ChestCards drawn = DrawChest(chest);
    // Granting and saving come before Present, which takes the cards over by move.
    GrantCards(drawn);
    dh.Save();
    if (Shop_BoxHandler* screen = ins()) screen->Present(chest, std::move(drawn));
    SFXHandler::Buttons(Sfx::kPurchase);
}

void Shop_BoxHandler::Initialize() { ShowNumbers(costs, Content().boxCost); }

void Shop_BoxHandler::Check(int id) {
    // Tile 0 is the free chest, so paid tiles are one ahead of the price list: tile 2 costs
    // boxCost[1].
    if (id > 0) return Offer(id, At(Content().boxCost, id - 1), false);
    if (FreeChestReady()) Do(Guard(), 0, true, false, 1, false, -1);
}

void Shop_BoxHandler::AcceptAlert() {
    // Taking the id and leaving 0 makes one confirmation good for one chest. A second call looks
    // up index -1 and stops at the range check.
    const int id = std::exchange(id_temp, 0);
    if (!InRange(Content().boxCost, id - 1) || !Holder().Gem_CostChecker(Content().boxCost[id - 1])) return;
    Do(Guard(), id, true, false, 1, false, -1);
}

void Shop_BoxHandler::Present(const Chest& chest, ChestCards drawn) {
    // A chest that is still on the panel gives way; its cards are the player's already.
    reveal_.Stop();
    // A hidden back button on a shown panel means the last reveal never reached its end, where the
    // league slots are rebuilt. It is done here instead, and before isShop and isCar are
    // overwritten, since the rebuild reads them.
    if (IsShown(panel) && !IsShown(backButton)) RebuildLeagueSlots();

    isShop = chest.isShop;
    isCar = chest.isCar;
    boxId = chest.Tier();
    cards = std::move(drawn);
    opening = false;
    for (const CardList& list : rarityLists) SetShown(list.panel, false);
    ShowAll({carList.panel, mainListPanel, backButton}, false);
    SetShown(rewardPanel, chest.IsLeague());
    if (chest.IsLeague()) {
        coinTxt->text = std::to_string(LeagueCoins(chest));
        gemTxt->text = std::to_string(LeagueGems(chest));
    }
    boxIcon_close->sprite = At(isCar ? carIcons : icons_SP, boxId + 1);
    SetShown(panel, true);
    PlayState(boxAnim, "1");
}

void Shop_BoxHandler::OpenChest() {
    // The flag is tested and set in one step, so further taps do nothing until Present clears it
    // for the next chest.
    if (std::exchange(opening, true)) return;
    boxIcon_close->sprite = At(isCar ? openCarIcons : open_icons_SP, boxId);
    PlayState(boxAnim, "2");
    const auto& byRarity = cards.byRarity;
    // Tests whether the lists exist, not their counts: a list of zeros still brings the panel up.
    SetShown(mainListPanel,
             !byRarity[kCommonCard].empty() || !byRarity[kRareCard].empty() || !byRarity[kEpicCard].empty());
    // The handle is kept so that Present can stop this reveal when another chest arrives.
    reveal_ = StartRoutine(Reveal());
}

// Each list is dealt to its end before the next begins. The back button has to come last, because
// Present reads its absence as an unfinished reveal.
Routine Shop_BoxHandler::Reveal() {
    for (int rarity = 0; rarity < kCardRarityCount; ++rarity) {
        co_await RevealList(rarityLists[rarity], cards.byRarity[rarity], false);
    }
    co_await RevealList(carList, cards.cars, true);
    RebuildLeagueSlots();
    SetShown(backButton, true);
}

// The list and counts are taken by value, so the routine owns them across its pauses and a change
// to the members cannot disturb it.
Routine Shop_BoxHandler::RevealList(CardList list, std::vector<int> counts, bool cars) {
    if (counts.empty()) co_return;
    for (Inventory_Item* cell : list.cells) SetShown(cell, false);
    SetShown(list.panel, true);
    for (int i = 0; i < Count(counts); ++i) {
        // A zero costs one frame, with no card or sound. Counts of 2, 0, 1 show cell 0, pause a
        // quarter of a second, pass over cell 1, then show cell 2.
        if (counts[i] == 0) {
            co_await NextFrame();
            continue;
        }
        if (cars) Shop_CarBoxHandler::ins()->InitilizeCarCardsData(i, counts[i]);
        if (Inventory_Item* cell = At(list.cells, i)) cell->Initialize(counts[i]);
        SFXHandler::Buttons(Sfx::kPickUp);
        co_await RealSeconds(kDealPause);
    }
}

// Acts only for a league chest, the kind that is neither isShop nor isCar, and only where the
// slots exist.
void Shop_BoxHandler::RebuildLeagueSlots() const {
    if (ChestsHandler* slots = ChestsHandler::ins(); slots && !isShop && !isCar) slots->AfterOpeningStuff();
}

} // namespace ruvo
