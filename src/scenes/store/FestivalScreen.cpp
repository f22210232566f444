/*
 * Builds the festival page with its gift calendar, a veil that announces the start, a dialog for
 * choosing a car, and a menu shortcut. NouroozGift is the hub: the builders store panels, timers
 * and buttons in it, and the buttons call back into it. It is therefore added before the builders
 * run. The veil, the selection frames and the shortcut are created hidden.
 */
#include "scenes/store/StoreScreens.h"

#include "art/pictures/StorePictures.h"
#include "engine/core/Format.h"
#include "game/playerdata/DH.h"
#include "game/store/NouroozGift.h"
#include "game/store/RewardTables.h"
#include "scenes/kit/Kit.h"
#include "scenes/store/CalendarDay.h"
#include "scenes/store/CardCell.h"

namespace ruvo::scenes {
namespace {

// The festival is held on the Iranian editions only, and speaks Persian whatever the interface language.

void BuildCalendar(NouroozGift& festival, Object& body) {
    // Half the days go in a row, which makes two rows for an even count. With an odd count the day
    // left over would open a third: 7 days give 3 per row, and day 6 starts a new one.
    constexpr int kPerRow = kFestivalDays / 2;
    const Calendar calendar{"Festival", festival.collectedPanels, festival.initePanels,
                            kit::Call(&NouroozGift::ClaimReward), true};
    // The last day does not come from FestivalRewards. It promises cards for a car of the player's
    // choice, which is picked in the dialog of BuildCarChoice.
    const RewardView lastGift{art::CardsPicture(), Format("{} کارت", kFestivalCarCards), "ماشین دلخواه شما",
                              kit::kGold};
    Object& column = kit::Column(body, Fill());
    Object* row = nullptr;
    for (int day = 0; day < kFestivalDays; ++day) {
        if (day % kPerRow == 0) row = &kit::Row(column, Grow());
        calendar.AddDay(*row, Grow(), day < kFestivalDays - 1 ? ViewsOf(FestivalRewards(day)) : std::vector{lastGift});
    }
    Object& foot = kit::Row(column, Item(0, kit::kButtonHeight));
    festival.timerTxt = kit::Label(kit::Panel(foot, "Status", Grow(), kit::kWell), "", Fill(30, 0, 30, 0));
    kit::Button(foot, "FestivalClaim", Item(440), {"دریافت", "gift"}, calendar.claim);
}

// The veil reaches 8 units past the edges of the body. It is built after the calendar, so it is
// the later child and lies over the days.
void BuildAnnouncement(NouroozGift& festival, Object& body) {
    Object& veil = kit::Hidden(
        kit::Panel(body, "Announcement", Fill(-8), {.color = kit::kInk.WithAlpha(0.9f), .radius = kit::kRadius}));
    festival.premadePanel = veil;
    AddRays(veil, Center(0, -130, 640, 640), kit::kGood.WithAlpha(0.3f));
    kit::Picture(veil, art::FestivalPicture(), Center(0, -130, 380, 380));
    kit::Label(veil, "شروع چالش نوروزی در", Center(0, 140, 1200, 80), kit::kTitle);
    festival.premadeTimreTxt = kit::Label(veil, "", Center(0, 240, 1200, 80), kit::kTitle.Colored(kit::kGold));
}

// Here `item` is a position in kFestivalCars and `car` is the number found there. Names, pictures
// and colours go by `car`, while SelectHandler and `Selects` go by `item`, so the two must not be
// swapped.
void BuildCarChoice(NouroozGift& festival, Object& screens) {
    const auto dialog = kit::MakeDialog(&screens, "FestivalCars",
                                        {.title = "ماشین خود را انتخاب کنید",
                                         .icon = "car",
                                         .size = {1820, 620},
                                         .onClose = kit::Call(&NouroozGift::LastPrizePanelActive, false)});
    // The dialog is a child of the screens object and not of the festival page, so hiding the page
    // does not hide it.
    festival.lastPrizePanel = dialog.root;
    Object& row = kit::Row(dialog.body, Fill(0, 6, 0, 16), 16);
    for (int item = 0; item < Count(kFestivalCars); ++item) {
        const int car = kFestivalCars[item];
        Inventory_Item& card = MakeCardCell(row, Format("FestivalCar{}", item), Grow());
        card.SetupData(art::CarStagePicture(CarColor(car)), CarSprite(car), DH::GetCarClassNameByNumber(car),
                       DH::ins()->gameData.CarName[car], kFestivalCarCards);
        card.RarityColor(CarColor(car));
        kit::MakePressable(card.Owner(), kit::Call(&NouroozGift::SelectHandler, item));
        // The frame is added after the card's own content. One is pushed per car, so
        // `Selects[item]` belongs to this card.
        festival.Selects.push_back(kit::Hidden(kit::Shape(card.Owner(), Fill(-5), kit::kChosen).Owner()));
    }
    festival.selectBtn = kit::Button(dialog.buttons, "FestivalSelect", Item(420), {"انتخاب", "check"},
                                     kit::Call(&NouroozGift::LastPrize_Claim));
}

} // namespace

void BuildFestival(const MenuShell& shell) {
    Object& handlers = shell.screens.AddChild("FestivalHandlers");
    auto& festival = handlers.Add<NouroozGift>();
    const auto page = kit::MakePage(
        &shell.screens, "Festival", "چالش نوروزی", [] { SetShown(NouroozGift::ins()->mainPanel, false); }, kit::kGood);
    festival.mainPanel = page.root;
    festival.remainingTimerTxt = kit::Label(page.tools, "", Grow(), kit::kLabel.Colored(kit::kGold).Right());
    BuildCalendar(festival, page.body);
    BuildAnnouncement(festival, page.body);
    BuildCarChoice(festival, shell.screens);

    // NouroozOpenPanel keeps the hidden shortcut as `icon`, so that component has what it needs to
    // bring it up.
    handlers.Add<NouroozOpenPanel>().icon = kit::Hidden(
        shell.AddShortcut("FestivalGifts", art::FestivalPicture(), "نوروز", NouroozOpenPanel::Open).Owner());
}

} // namespace ruvo::scenes
