// The viewed car's prices, and its purchase.

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/player_stat.h"
#include "game/menu/CarList.h"
#include "game/menu/MenuCamera.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/Notification.h"
#include "game/store/Cards.h"
#include "game/store/Inventory_Item.h"
#include "game/store/Shop_CarBoxHandler.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {
namespace {

/// By `CarList::Payment`.
constexpr Color kConfirmColors[] = {Color::Hex(0xD1FF38), Color::Hex(0xFFF738), Color::Hex(0x28F5FF)};

} // namespace

void CarList::ShowOffer(int id) {
    const DH& dh = *DH::ins();
    const bool owned = dh.GetBoughtCar(id);
    // The two groups are opposites: an owned car offers driving and changing, any other only
    // buying.
    ShowAll({customizeButton, driveButton, tuningButton}, owned);
    ShowAll({buyButton, cardButtonObj}, !owned);
    ui::SetText(carPriceText, CF::Comma(dh.gameData.CarsPrices[id]));
    ui::SetText(carGemPriceText, CF::Comma(dh.GetCarGemPrice(id)));
    ui::SetText(cardPriceTxt, std::to_string(dh.gameData.cardPrice_Car[id]));
    if (auto* cards = Shop_CarBoxHandler::ins(); cards && card) cards->Dress(*card, id, dh.CardAmount(kCarCard, id));
    KMHandler(id);
}

// Fills in the distance texts and bar for this car even though the panel is hidden, so they match
// the viewed car.
void CarList::KMHandler(int id) {
    const DH& dh = *DH::ins();
    const int needed = dh.gameData.KM_Needed[id];
    SetShown(kmPanel, false);
    LH::DC(kmNeededToUnlockTxt, Format("UNLOCK AT {}KM", needed), Format("{} کیلومتر را طی کن", needed), true);
    ui::SetText(curKmTxt, Format("{:.2f}KM / {}KM", dh.playerData.km, needed));
    ui::SetText(kmLockPriceTxt, CF::Comma(dh.GetCarGemPrice(id)));
    // 50 km driven of 200 needed fills a quarter. A car that needs 0 km gets a full bar, which
    // also avoids dividing by zero.
    if (KM_Fill) KM_Fill->SetFill(needed > 0 ? static_cast<float>(dh.playerData.km / needed) : 1);
}

/// Tells the player when not.
bool CarList::CanPay() const {
    DH& dh = *DH::ins();
    // The answer holds for the current `costId` and `curBtn` only, so both must be set before the
    // call and it has to be asked again when either changes.
    switch (costId) {
    case kCoins: return dh.BudgetChecker(dh.gameData.CarsPrices[curBtn], true);
    case kGems: return dh.Gem_BudgetChecker(dh.GetCarGemPrice(curBtn), false);
    case kCards: return dh.CardsChecker(kCarCard, curBtn, dh.gameData.cardPrice_Car[curBtn]);
    }
    // Reached when `costId` is no `Payment`. The refusal keeps such a value away from `Pay` and
    // from the arrays in `OpenBuyPanel`.
    return false;
}

// Does not look at the balance itself: `BuyCar` calls it straight after `CanPay` has agreed, with
// the same `costId` and `curBtn`.
void CarList::Pay() {
    DH& dh = *DH::ins();
    switch (costId) {
    case kCoins: return dh.BuyCar(curBtn, dh.gameData.CarsPrices[curBtn]);
    case kGems: return dh.BuyCarGem(curBtn, dh.GetCarGemPrice(curBtn));
    case kCards: return dh.BuyCarCard(kCarCard, curBtn);
    }
}

void CarList::OpenBuyPanel(int id) {
    // Set before the check because `CanPay` reads it, and kept afterwards because `BuyCar` pays by
    // it.
    costId = id;
    if (!CanPay()) return;
    priceIcon->sprite = std::array{coinSP, gemSP, ui::Sprite()}[id];
    SetShown(priceIcon, id != kCards);
    buyBtnColor->color = kConfirmColors[id];
    // Copies the label that `ShowOffer` filled, so that must have run for the viewed car first.
    carPricePanelText->text = std::array{carPriceText, carGemPriceText, cardPriceTxt}[id]->text;
    SetShown(buyPanel, true);
}

void CarList::BuyCar() {
    // An owned car is not paid for twice; the panel just closes.
    if (CheckBought()) return CloseBuyPanel();
    // The panel was opened on an earlier check, and the balance may have changed while it stood
    // open.
    if (!CanPay()) return;
    Pay();
    if (auto* statistics = player_stat::ins()) statistics->Cars(curBtn);
    // Follows `Pay`, so that what it reads from DH is the state after the purchase.
    Present(curBtn);
    GetCurrentCarScript()->InitializeMenuStart();
    if (auto* camera = MenuCamera::ins()) camera->PlayerAnimation(MenuCamera::kBuyCar);
    CloseBuyPanel();
    Notification::Success(Msg::kCarPurchased);
}

} // namespace ruvo
