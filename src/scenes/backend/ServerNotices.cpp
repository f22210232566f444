/*
 * Builds the gift, update and maintenance dialogs and hands their panels and text labels to the
 * game classes that run them. The wiring goes both ways: each class gets the panel to show and the
 * labels to fill, and the buttons reach back through its `ins()`. The two notices share one
 * builder, which leaves the buttons to its caller.
 */
#include "game/backend/GH.h"
#include "game/backend/MaintenanceController.h"
#include "game/backend/VersionController.h"
#include "scenes/backend/BackendScreens.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

// Takes no arguments, so that it serves both as a dialog's `onClose` and as a button's action.
template <class Notice>
void Close() {
    SetShown(Notice::ins()->panel, false);
}

void BuildGift(Object& screens) {
    auto& gift = screens.AddChild("Gifts").Add<GH>();
    const auto dialog = kit::MakeDialog(&screens, "Gift",
                                        {.title = {"A GIFT FOR YOU", "یک هدیه برای تو"},
                                         .icon = "gift",
                                         .size = {1100, 800},
                                         .layer = kit::Layer::kReveal});
    Object& column = kit::Column(dialog.body, Fill(), 12, ui::Align::Center);
    kit::Bob(kit::Picture(column, art::GiftPicture(), Item(0, 170)).Owner());
    // `pictures`, `rows` and `gift.texts` go by the same index: 1 joins the gem picture,
    // `texts[1]` and `gift.gem`. The loop runs to the size of `texts`, so a fourth text needs a
    // fourth entry in both arrays.
    const ui::Sprite pictures[] = {art::CoinPicture(), art::GemPicture(), art::CrownPicture()};
    Ref<Object>* const rows[] = {&gift.coin, &gift.gem, &gift.vip};
    for (std::size_t i = 0; i < gift.texts.size(); ++i) {
        Object& row = kit::Shape(column, Item(0, 96), kit::kCell).Owner();
        kit::Picture(row, pictures[i], Left(20, 0, 72, 72));
        gift.texts[i] = kit::Label(row, "", Fill(112, 6, 24, 6), kit::kLabel.Sized(28).Wrapped());
        *rows[i] = row;
    }
    kit::Button(dialog.buttons, "GiftOk", Item(360), {{"THANKS!", "ممنون!"}, "check"},
                [] { SetShown(GH::ins()->Panel, false); });
    gift.Panel = dialog.root;
}

/// It can be closed, since the game still plays offline. Returns the row of buttons.
template <class Notice>
Object& BuildNotice(Object& screens, const char* name, const kit::Words& title, std::string_view icon, unsigned rgb) {
    // `Notice` needs a `panel`, a `description_txt` and an `ins()`, which `Close` uses.
    auto& notice = screens.AddChild(name).Add<Notice>();
    const auto dialog =
        kit::MakeDialog(&screens, name, {.title = title, .icon = icon, .size = {1100, 600}, .onClose = Close<Notice>});
    kit::Picture(dialog.body, art::MedallionPicture(icon, rgb), Left(0, 0, 220, 220));
    // Starts 260 from the left, 40 clear of the medallion, which is 220 wide.
    notice.description_txt = kit::Label(dialog.body, "", Fill(260, 0, 0, 0), kit::kBody);
    notice.panel = dialog.root;
    return dialog.buttons;
}

} // namespace

void BuildServerNotices(const MenuShell& shell) {
    BuildGift(shell.screens);
    Object& update = BuildNotice<VersionController>(shell.screens, "UpdateNotice", {"NEW VERSION", "نسخه جدید"},
                                                    "download", 0x22B866);
    // Unlike the maintenance button, this handler does not itself hide the panel.
    kit::Button(update, "UpdateNow", Item(380), {{"UPDATE", "به‌روزرسانی"}, "download"},
                [] { VersionController::ins()->UpdateVersion(); });
    Object& maintenance = BuildNotice<MaintenanceController>(shell.screens, "MaintenanceNotice",
                                                             {"MAINTENANCE", "در حال تعمیر"}, "wrench", 0xFF8A2B);
    kit::Button(maintenance, "MaintenanceOk", Item(320), {{"OK", "باشه"}, "check"}, Close<MaintenanceController>);
}

} // namespace ruvo::scenes
