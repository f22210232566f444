#include "game/menu/CA.h"

#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "game/playerdata/LH.h"
#include "game/store/PurchaseCoinHandler.h"
#include "game/store/Shop_BoxHandler.h"
#include "game/store/Shop_CarBoxHandler.h"
#include "game/store/Shop_DailyOffers.h"
#include "game/store/Shop_TicketHandler.h"

namespace ruvo {
namespace {

constexpr int kBulk = 10;

/// Calls the manager that asked, if it is still there.
template <class T, class... Args>
void Answer(void (T::*method)(Args...), Args... args) {
    if (T* asker = T::ins()) (asker->*method)(args...);
}

} // namespace

/// The dialog lasts the run, but a question ends with the scene that asked it.
void CA::OnCreate() {
    Scenes::Loaded().Add(this, [this](int) { SetShown(panel, false); });
}

void CA::OpenPanel(int _alertId, const std::string& description, const std::string& okButtonText, bool needCancelBtn,
                   int iconId, bool x10) {
    SetShown(panel, true);
    ui::SetText(descriptionTxt, description);
    ui::SetText(okButtonTxt, okButtonText);
    alertId = _alertId;
    SetShown(cancelBtn, needCancelBtn);
    const std::optional<int> price = x10 ? ParseInt(okButtonText) : std::nullopt;
    SetShown(x10Btn, price.has_value());
    ui::SetText(x10ButtonTxt, price ? std::to_string(std::int64_t{*price} * kBulk) : "");
    ShowOnly(icons, iconId - 1);
    ShowOnly(x10_icons, iconId - 1);
}

// Each button closes the dialog before it answers, as the answer may open it again.

void CA::Okay() {
    SetShown(panel, false);
    switch (alertId) {
    case kLanguage: return Answer(&LH::AcceptAlert);
    case kCoinPack: return Answer(&PurchaseCoinHandler::AccepetAlert);
    case kChest: return Answer(&Shop_BoxHandler::AcceptAlert);
    case kTicketPack: return Answer(&Shop_TicketHandler::AcceptAlert);
    case kCarChest: return Answer(&Shop_CarBoxHandler::AcceptAlert, 1);
    case kDailyOffer: return Answer(&Shop_DailyOffers::AcceptAlert);
    }
}

void CA::Okay10() {
    SetShown(panel, false);
    if (alertId == kCarChest) Answer(&Shop_CarBoxHandler::AcceptAlert, x10Btn && x10Btn->ActiveSelf() ? kBulk : 1);
}

void CA::Cancel() {
    SetShown(panel, false);
    if (alertId == kLanguage) Answer(&LH::CancelAlert);
    if (alertId == kCoinPack) Answer(&PurchaseCoinHandler::CancelAlert);
}

} // namespace ruvo
