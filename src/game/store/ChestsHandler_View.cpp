/*
 * Draws the slots, the menu summary and the chest view from the server's record and the local
 * countdown. Redraw rebuilds everything after a change, while OnFrame calls only ShowCountdown
 * and, about once a second, OpenNowCostHandler.
 */
#include "game/store/ChestsHandler.h"

#include "engine/ui/Image.h"
#include "game/store/AdiveryHandler.h"
#include "game/store/ChestDraw.h"
#include "game/store/ChestItem.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

namespace {

enum CommonVideoButton { kSummaryVideo, kViewVideo };

std::string OpenText() { return CF::Texts(0); }

} // namespace

void ChestsHandler::InitieButtons(bool con) {
    // A video can only shorten a running countdown, so a loaded one is not enough.
    const bool offered = con && isOnOpening;
    ShowOnly(chestVideoButtons, offered ? openingChestId : kNoSlot);
    SetShown(At(commonVideoButtons, kSummaryVideo), offered);
    SetShown(At(commonVideoButtons, kViewVideo), offered && ViewsUnlockingChest());
}

void ChestsHandler::Redraw() {
    int filled = 0;
    for (ChestItem* cell : chests) {
        // ChestItem passes this value on when tapped, so a tap acts on the type last drawn.
        cell->chestType = TypeIn(cell->id);
        cell->icon->sprite = At(icons_SP, cell->chestType);
        cell->timerTxt->text = SlotText(cell->id);
        SetShown(cell->chestSlotTxtObj, cell->chestType == 0);
        filled += cell->chestType > 0;
    }
    chestCountTxt->text = Format("{}/{}", filled, Count(chests));
    DrawSummary();
    if (IsShown(ChestPanel)) DrawView();
    InitieButtons(AdiveryHandler::VideoStatus());
}

std::string ChestsHandler::SlotText(int slot) const {
    if (TypeIn(slot) == 0) return ChestItem::EmptyText();
    switch (Slots().chestStatus[slot]) {
    case kReady: return OpenText();
    // A slot that is unlocking but not being counted has run out and awaits the server's consent,
    // so it shows zero.
    case kUnlocking: return CF::GetTime(slot == openingChestId ? Max(timer, 0.0) : 0);
    default: return CF::GetTime(Content().chestTime[TypeIn(slot) - 1]);
    }
}

void ChestsHandler::ShowCountdown() {
    const std::string left = CF::GetTime(timer);
    // Needs a valid `openingChestId`, which `isOnOpening` ensures. The summary can be written
    // directly because DrawSummary puts the unlocking chest first.
    MM_timersTxt->text = chests[openingChestId]->timerTxt->text = left;
    if (ViewsUnlockingChest()) VC_timerTxt->text = left;
}

void ChestsHandler::DrawSummary() {
    // The chest that unlocks matters most, then one that is ready.
    for (const Status status : {kUnlocking, kReady}) {
        // Among slots of equal status the last one wins.
        for (int slot = Count(chests) - 1; slot >= 0; --slot) {
            if (TypeIn(slot) == 0 || Slots().chestStatus[slot] != status) continue;
            MM_icons->sprite = At(icons_SP, TypeIn(slot));
            MM_timersTxt->text = SlotText(slot);
            return;
        }
    }
    // Nothing is unlocking or ready. The icon is that of the last slot, or the empty one if that
    // slot has no chest.
    MM_icons->sprite = At(icons_SP, TypeIn(Count(chests) - 1));
    MM_timersTxt->text = haveChest ? LH::DC("Chests are ready to unlock", "جعبه ها آماده قفل گشایی هستند")
                                   : LH::DC("No chest opening", "جعبه ای باز نشده است");
}

void ChestsHandler::DrawView() {
    const GameData& content = Content();
    const int row = chestType - 1;
    const int status = At(Slots().chestStatus, chestId);
    VC_icon->sprite = At(status == kReady ? open_icons_SP : icons_SP, chestType);
    VC_timerTxt->text = SlotText(chestId);
    coinRewardTxt->text = std::to_string(At(content.chestRewardCoin, row));
    gemRewardTxt->text = std::to_string(At(content.chestRewardGem, row));
    // Describes a league chest just to ask its size: type 2 is tier 1, which gives "x15".
    cardRewardTxt->text = Format("x{}", Chest{.id = chestType, .isShop = false}.CardCount());
    for (int i = 0; i < Count(chanceObjects); ++i) SetShown(chanceObjects[i], i < chestType);
    OpenNowCostHandler();

    const int minutes = At(content.chestTime, row) / 60;
    unlockNowTxt->text = LH::DC(Format("UNLOCK NOW ({}MIN)", minutes), Format("{} دقیقه ", minutes));
    // A chest whose time is up but not yet confirmed is neither locked nor counted, so it shows
    // none of the three buttons.
    const bool locked = status != kUnlocking && status != kReady;
    SetShown(startUnlockBtn, locked && !isOnOpening);
    SetShown(openNowBtn, locked || ViewsUnlockingChest());
    SetShown(OpenChestBtn, status == kReady);
}

void ChestsHandler::OpenNowCostHandler() {
    openNowCost = At(Content().chestOpenNowCosts, chestType - 1);
    const int fullTime = At(Content().chestTime, chestType - 1);
    if (ViewsUnlockingChest() && fullTime > 0) {
        // The price falls with the time left, and fractions are dropped: 40 gems for 7200 seconds
        // is 10 at 1800 left, and 0 at 72 left. The test above also prevents a division by zero.
        openNowCost = static_cast<int>(static_cast<float>(timer / fullTime) * static_cast<float>(openNowCost));
    }
    openNowCostTxt->text = std::to_string(openNowCost);
}

} // namespace ruvo
