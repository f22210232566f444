/*
 * Builds the menu's four dialogs for the nickname, the avatar, quitting and rating the game. Each
 * builder makes the dialog's frame, fills its body and buttons, and stores the parts in a game
 * handler, whose methods the buttons call. The code here does the layout and the wiring, while
 * prices, selection and saving are left to the handlers. The name and avatar handlers must exist
 * beforehand, the quit handler is made here, and the rating dialog can be built without its
 * handler. In every dialog the back key is tied to the button that declines.
 */
#include "engine/core/Format.h"
#include "game/menu/ChangeAvatar.h"
#include "game/menu/ChangeNameHandler.h"
#include "game/menu/ContactHandler.h"
#include "game/menu/QuitGame.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScreens.h"

namespace ruvo::scenes {

using kit::ButtonKind;

// Fills the handler that the player's card created together with the nickname label, so
// BuildMenuShell has to run first: the instance is dereferenced without a check.
void BuildNameDialog(const MenuShell& shell) {
    constexpr int kLongestTyped = 24; // more than a name may have, so that the rule can be told
    ChangeNameHandler& name = *ChangeNameHandler::ins();
    const auto dialog = kit::MakeDialog(&shell.screens, "NameDialog",
                                        {.title = {"NICKNAME", "نام مستعار"}, .icon = "account", .size = {1060, 600}});
    name.namePanel = dialog.root;

    Object& column = kit::Column(dialog.body, Fill(40, 0, 40, 0), 18, ui::Align::Center);
    kit::Label(column,
               {"Other drivers will know you by this name.",
                "راننده‌های دیگر تو را با این نام می‌شناسند."},
               Item(0, 48), kit::kBody);
    name.nameInput = kit::Field(column, "NameField", Item(0, 96), {"4 to 14 characters", "۴ تا ۱۴ حرف"});
    // The limit is wider than the 4 to 14 characters the hint asks for. A name of 18 characters
    // still fits in the field, so code that reads the input can't take its length as already
    // checked.
    name.nameInput->maxLength = kLongestTyped;
    Object& price = kit::Row(column, Item(0, 52), 14);
    kit::Label(price, {"PRICE", "قیمت"}, Item(kFit), kit::kCaption.Sized(27));
    name.costsText = kit::Amount(price, art::GemPicture(), "0", Item(kFit), kit::kHeading.Sized(34));
    // The handler gets the whole row as well as the amount, so the caption, the gem and the number
    // can be treated as one object.
    name.header = price;

    // OnBackKey wraps the button and passes it on, which makes the back key and a press share one
    // action, Active(false). The handler keeps the button's object rather than the button
    // component.
    name.cancelButton = kit::OnBackKey(kit::Button(dialog.buttons, "NameCancel", Item(290),
                                                   {{"CANCEL", "انصراف"}, "close", ButtonKind::Secondary},
                                                   kit::Call(&ChangeNameHandler::Active, false)))
                            .Owner();
    // Starts hidden, and nothing in this builder shows it. The handler holds the object and can
    // bring it up when a free change by video is on offer.
    name.videoButton = kit::Hidden(kit::Button(dialog.buttons, "NameVideo", Item(290),
                                               {{"FREE", "رایگان"}, "movie", ButtonKind::Video},
                                               kit::Call(&ChangeNameHandler::ReqVideo)))
                           .Owner();
    // The typed text isn't passed along with the call; the handler has the field itself through
    // nameInput.
    kit::Button(dialog.buttons, "NameSave", Item(290), {{"SAVE", "ثبت"}, "check"},
                kit::Call(&ChangeNameHandler::Purchase));
}

// Needs the handler made with the player's card, and at least one avatar picture, because both
// selection marks are first attached to cell 0.
void BuildAvatarDialog(const MenuShell& shell) {
    // Five cells of 164 with four gaps of 22 take 908 of the dialog's 1020 width. A sixth column
    // would need 1094, so the dialog would have to grow with it.
    constexpr int kColumns = 5;
    ChangeAvatar& avatar = *ChangeAvatar::ins();
    const auto dialog = kit::MakeDialog(&shell.screens, "AvatarDialog",
                                        {.title = {"AVATAR", "آواتار"}, .icon = "face", .size = {1020, 850}});
    avatar.avatarPanel = dialog.root;
    avatar.avatars = art::AvatarPictures();

    Object& grid = kit::Grid(dialog.body, Fill(0, 6, 0, 0), {164, 164}, kColumns, 22);
    for (int id = 0; id < Count(avatar.avatars); ++id) {
        // The id is captured by value, since the loop variable is gone by the time of a press. The
        // handler is looked up at the press instead of being captured.
        Object& cell = kit::MakePressable(kit::Group(grid, Format("Avatar{}", id), Item()), [id] {
                           ChangeAvatar::ins()->Do(id);
                       }).Owner();
        kit::Picture(cell, avatar.avatars[id], Fill());
        // Cells are appended in id order, so itemsPos[id] is the cell that shows avatars[id].
        // Skipping a picture in this loop would shift every later index.
        avatar.itemsPos.push_back(cell);
    }
    // A copy of the shared style, so the changed radius and border stay with this ring.
    ui::ImageLook ring = kit::kChosen;
    ring.radius = 32;
    ring.border = 6;
    // The negative inset lets the ring stand out by 7 on every side: around a cell of 164 it
    // measures 178, which still fits the gap of 22 between cells.
    avatar.selectObj = kit::Shape(*avatar.itemsPos[0], Fill(-7), ring).Owner();
    avatar.selectAnim = kit::Bump(*avatar.selectObj, "1", 0.1f);
    // A separate object from the ring, so the handler can place the check mark and the ring on
    // different cells.
    avatar.saveObj =
        kit::Shape(*avatar.itemsPos[0], BottomRight(6, 6, 46, 46), {.color = kit::kAccent, .radius = ui::kRound})
            .Owner();
    kit::Icon(*avatar.saveObj, "check", Center(0, 0, 36, 36), kit::kInk);

    kit::OnBackKey(kit::Button(dialog.buttons, "AvatarCancel", Item(320),
                               {{"CANCEL", "انصراف"}, "close", ButtonKind::Secondary},
                               kit::Call(&ChangeAvatar::Cancel)));
    // PriceButton yields the button, while the handler needs the text on it to write the price,
    // hence LabelOf.
    avatar.priceTxt = kit::LabelOf(kit::PriceButton(dialog.buttons, "AvatarSave", Item(320), art::CoinPicture(), "",
                                                    kit::Call(&ChangeAvatar::Save)));
}

void BuildQuitDialog(const MenuShell& shell) {
    const auto dialog = kit::MakeDialog(
        &shell.screens, "QuitDialog",
        {.title = {"QUIT", "خروج"}, .icon = "exit-to-app", .size = {860, 460}, .layer = kit::Layer::kConfirm});
    // The handler sits on its own child of the screens, not inside the dialog, so switching the
    // dialog's root on or off doesn't touch it.
    auto& quit = shell.screens.AddChild("Quitting").Add<QuitGame>();
    quit.quitPanel = dialog.root;
    kit::Label(dialog.body, {"Do you want to leave the game?", "می‌خواهی از بازی خارج شوی؟"},
               TopBand(0, 80), kit::kBody.Sized(38));
    ui::Text& unsaved =
        kit::Label(dialog.body, "", Fill(0, 90, 0, 0), kit::kLabel.Sized(28).Colored(kit::kBad).Wrapped().Plain());
    // The warning starts out of sight. Hiding works on the owning object, whereas the handler
    // receives the text component, so showing it again means activating its owner.
    kit::Hidden(unsaved.Owner());
    quit.unsavedTxt = unsaved;
    kit::Button(dialog.buttons, "QuitYes", Item(320), {{"QUIT", "خروج"}, "power", ButtonKind::Danger},
                kit::Call(&QuitGame::Quit));
    // The back key is tied to staying, so pressing it while the dialog is open closes the question
    // and doesn't leave the game.
    kit::OnBackKey(kit::Button(dialog.buttons, "QuitNo", Item(320), {{"STAY", "می‌مانم"}, "steering"},
                               kit::Call(&QuitGame::QuitPanel, false)));
}

void BuildRateDialog(const MenuShell& shell) {
    constexpr int kStars = 5;
    const auto dialog = kit::MakeDialog(&shell.screens, "RateDialog",
                                        {.title = {"ENJOYING RUVO?", "از بازی لذت می‌بری؟"},
                                         .icon = "heart",
                                         .layer = kit::Layer::kConfirm});
    // Without a contact handler the dialog is still built, but no handler learns of it.
    if (auto* contact = ContactHandler::ins()) contact->commentPanel = dialog.root;
    Object& stars = kit::Row(dialog.body, TopBand(20, 140), 12);
    // The stars are plain pictures without an action; the way to a rating is the button below.
    for (int star = 0; star < kStars; ++star) kit::Picture(stars, art::StarPicture(), Item(124, 124));
    // Runs after the loop because it animates the children the row already has. With a step of
    // 0.08, the fifth star starts 0.32 after the first.
    kit::EnterInTurn(stars, kit::Entry::Pop, 0.08f);
    kit::Label(dialog.body,
               {"A rating in the store helps us make the game better.",
                "امتیاز تو در فروشگاه به بهتر شدن بازی کمک می‌کند."},
               Fill(20, 170, 20, 0), kit::kBody.Sized(33));
    kit::OnBackKey(kit::Button(dialog.buttons, "RateLater", Item(340),
                               {{"NOT NOW", "الان نه"}, "clock", ButtonKind::Secondary},
                               kit::Call(&ContactHandler::RejectRateUsPanel)));
    kit::Button(dialog.buttons, "RateNow", Item(340), {{"RATE US", "امتیاز بده"}, "star"},
                kit::Call(&ContactHandler::RateUs));
}

} // namespace ruvo::scenes
