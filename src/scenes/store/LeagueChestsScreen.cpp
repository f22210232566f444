/*
 * Builds the league chests in three places: a shelf with the slots, a dialog for a single chest,
 * and a summary tile in the menu. ChestsHandler ties them together, as the builders fill its lists
 * and fields and most of the buttons call its methods. Its icon lists are filled first, because a
 * new slot takes icon 0. Inventory must already exist, since the offline notice is registered
 * there. Several lists are read by position, so the order in which parts are pushed matters.
 */
#include "scenes/store/StoreScreens.h"

#include "art/pictures/StorePictures.h"
#include "engine/core/Format.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/ServerData.h"
#include "game/store/ChestDraw.h"
#include "game/store/ChestItem.h"
#include "game/store/ChestsHandler.h"
#include "game/store/Inventory.h"
#include "scenes/kit/Kit.h"
#include "scenes/store/CardCell.h"
#include "scenes/store/RewardView.h"

namespace ruvo::scenes {
namespace {

// The button starts hidden and passes no slot id to ReqVideo, so the handler has to know which
// chest is meant. The caller chooses the handler's list that keeps it.
Object& AddVideoButton(Object& parent, std::string name, const Place& place) {
    return kit::Hidden(kit::IconButton(parent, std::move(name), place, "video", kit::Call(&ChestsHandler::ReqVideo),
                                       kit::ButtonKind::Video)
                           .Owner());
}

// Makes a slot in its empty look. One button and one slot are pushed per call, so
// `chestVideoButtons[id]` and `chests[id]` belong together as long as the slots are made in order
// from 0.
void AddSlot(ChestsHandler& handler, Object& column, int id) {
    ui::Button& card = kit::Card(column, Format("ChestSlot{}", id), Grow(), kit::Washed(kit::kInfo.Scaled(0.6f)));
    Object& root = card.Owner();
    auto& slot = root.Add<ChestItem>();
    card.onClick.Add(kit::Call(slot, &ChestItem::OnPointerClick));
    slot.id = id;
    slot.icon = kit::Picture(root, handler.icons_SP[0], Span({0.03f, 0.05f}, {0.48f, 0.95f}));
    Object& words = kit::Column(root, Span({0.5f, 0}, {0.96f, 1}), 4, ui::Align::Center);
    slot.chestSlotTxtObj = kit::Label(words, {"EMPTY SLOT", "جایگاه خالی"}, Item(0, 34), kit::kCaption).Owner();
    slot.timerTxt = kit::Label(words, ChestItem::EmptyText(), Item(0, 84), kit::kHeading.Sized(34).Wrapped());
    handler.chestVideoButtons.push_back(AddVideoButton(words, Format("ChestSlotVideo{}", id), Item(120, 60)));
    handler.chests.push_back(slot);
}

void BuildShelf(ChestsHandler& handler, Object& shelf) {
    Object& column = kit::Column(shelf, Fill(kit::kGap), 14);
    Object& head = kit::Row(column, Item(0, 56), 12);
    kit::Label(head, {"LEAGUE CHESTS", "جعبه های لیگ"}, Grow(), kit::kHeading.Sized(34).Left());
    handler.chestCountTxt = kit::Tag(head, "0/3", Item(kFit, 44));
    // A default SD_Chests is made just to read the length of its array, which keeps the number of
    // slots in step with that data.
    for (int id = 0; id < Count(SD_Chests{}.chests); ++id) AddSlot(handler, column, id);

    // It leaves the slots within reach: a tap on one tells why the game is offline.
    Object& offline = kit::Hidden(kit::Row(column, Item(0, 56), 12));
    offline.Add<ui::Image>(ui::ImageLook{.color = kit::kBad.WithAlpha(0.25f), .radius = 12});
    kit::Icon(offline, "wifi-off", Item(34, 34));
    kit::Label(offline, {"Chests need the server", "جعبه ها به سرور نیاز دارند"}, Item(kFit), kit::kLabel.Sized(26));
    // Inventory holds this notice and not ChestsHandler, so it is shown through the
    // `disconnectPanel` list.
    Inventory::ins()->disconnectPanel.push_back(offline);
}

// Returns the empty label below the picture, so the caller can keep it and have the amount written
// there later.
ui::Text& AddContent(Object& row, ui::Sprite picture) {
    Object& cell = kit::Shape(row, Grow(), kit::kCell).Owner();
    kit::Picture(cell, std::move(picture), Fill(16, 14, 16, 72));
    return kit::Label(cell, "", BottomBand(12, 54, 10), kit::kHeading.Sized(42));
}

// The four buttons share one row and none is hidden here. The handler keeps the object of each, so
// that they can be switched on and off one by one.
void BuildViewButtons(ChestsHandler& handler, Object& row) {
    ui::Button& unlock =
        kit::Button(row, "ChestUnlock", Item(560), {"", "lock-open"}, kit::Call(&ChestsHandler::StartUnlock));
    handler.startUnlockBtn = unlock.Owner();
    handler.unlockNowTxt = kit::LabelOf(unlock);

    // BuildSummary runs earlier and pushes the menu tile's button, so this one is the second entry
    // of `commonVideoButtons`.
    handler.commonVideoButtons.push_back(
        kit::Button(row, "ChestVideo", Item(400), {{"SKIP 90 MIN", "90 دقیقه کمتر"}, "video", kit::ButtonKind::Video},
                    kit::Call(&ChestsHandler::ReqVideo))
            .Owner());

    ui::Button& now =
        kit::PriceButton(row, "ChestOpenNow", Item(480), art::GemPicture(), "", kit::Call(&ChestsHandler::OpenNow));
    handler.openNowBtn = now.Owner();
    handler.openNowCostTxt = kit::LabelOf(now);
    // A new child goes to the end of its parent. Moving it to index 0 puts the words ahead of the
    // price.
    kit::Label(kit::Holder(*handler.openNowCostTxt), {"Open now", "باز کردن فوری"}, Item(kFit), kit::kHeading.Sized(33))
        .Owner()
        .SetSiblingIndex(0);

    handler.OpenChestBtn = kit::Button(row, "ChestOpen", Item(460), {{"COLLECT", "دریافت"}, "package-variant"},
                                       kit::Call(&ChestsHandler::OpenChest))
                               .Owner();
}

// Builds the dialog without a chest: the icon, the timer and the amounts are blank and are kept in
// the handler, to be filled for the chest being viewed.
void BuildView(ChestsHandler& handler, Object& screens) {
    const auto dialog = kit::MakeDialog(&screens, "ChestView",
                                        {.title = {"LEAGUE CHEST", "جعبه لیگ"},
                                         .icon = "package-variant",
                                         .size = {1280, 740},
                                         .onClose = kit::Call(&ChestsHandler::CloseViewChest)});
    handler.ChestPanel = dialog.root;
    Object& stage = kit::Group(dialog.body, "Stage", LeftBand(0, 420));
    AddRays(stage, Top(0, -20, 410, 410), kit::kGold.WithAlpha(0.3f));
    handler.VC_icon = kit::Picture(stage, {}, Top(0, 0, 370, 370));
    handler.VC_timerTxt = kit::Label(stage, "", BottomBand(0, 70), kit::kTitle.Colored(kit::kGold));

    Object& facts = kit::Column(dialog.body, Fill(460, 0, 0, 10), 14);
    kit::Label(facts, {"Contains", "محتویات"}, Item(0, 36), kit::kCaption.Sized(28).Natural());
    Object& contents = kit::Row(facts, Grow());
    handler.coinRewardTxt = AddContent(contents, art::CoinHeapPicture(3));
    handler.gemRewardTxt = AddContent(contents, art::GemHeapPicture(2));
    handler.cardRewardTxt = AddContent(contents, art::CardsPicture());
    kit::Label(facts, {"Chance of rare cards", "شانس کارت های کمیاب"}, Item(0, 36), kit::kCaption.Sized(28).Natural());
    Object& chances = kit::Row(facts, Item(0, 76));
    // Makes one star per chest tier. The coloured mark is a child of the socket, and
    // `chanceObjects` keeps the mark, so hiding an entry leaves an empty socket and the row does
    // not shift.
    for (int step = 0; step < kChestTiers; ++step) {
        Object& socket = kit::Shape(chances, Grow(), kit::kWell).Owner();
        Object& mark = kit::Shape(socket, Fill(), kit::Washed(CF::RarityColor(step, 1))).Owner();
        kit::Picture(mark, art::StarPicture(), Fill(10));
        handler.chanceObjects.push_back(mark);
    }
    BuildViewButtons(handler, dialog.buttons);
}

// The shortcut is made with an empty title, and its label doubles as the handler's timer text. It
// starts out as the word for chests and may wrap, with a place of its own at the bottom of the
// tile.
void BuildSummary(ChestsHandler& handler, const MenuShell& shell) {
    const ui::Button& tile =
        shell.AddShortcut("ChestSummary", art::ChestPicture(1), "", kit::Call(&Inventory::OpenInventory));
    handler.MM_icons = kit::PictureOf(tile);
    handler.MM_timersTxt = kit::LabelOf(tile);
    handler.MM_timersTxt->text = LH::DC("CHESTS", "جعبه ها");
    handler.MM_timersTxt->wrap = true;
    RectOf(*handler.MM_timersTxt).place = BottomBand(4, 44, 6);
    handler.commonVideoButtons.push_back(AddVideoButton(tile.Owner(), "ChestSummaryVideo", TopRight(-8, -8, 52, 52)));
}

} // namespace

void BuildLeagueChests(const MenuShell& shell, Object& shelf) {
    auto& handler = shell.screens.AddChild("LeagueChestsHandler").Add<ChestsHandler>();
    // Both lists start with the empty chest, so a chest of type 1 is at index 1 and the lists hold
    // one entry more than there are tiers. Without that first entry, types and indexes would no
    // longer match.
    handler.icons_SP = handler.open_icons_SP = {art::EmptyChestPicture()};
    for (int type = 1; type <= kChestTiers; ++type) {
        handler.icons_SP.push_back(art::ChestPicture(type));
        handler.open_icons_SP.push_back(art::ChestPicture(type, true));
    }
    BuildShelf(handler, shelf);
    BuildSummary(handler, shell);
    BuildView(handler, shell.screens);
}

} // namespace ruvo::scenes
