/*
 * Lays out the weekly draw as a page with three panels in a row, for the prize, the entry form and
 * the past winners, and adds a shortcut tile that opens it. The three builders store their labels,
 * fields and rows in the one `WG`, and the register button and the page call its methods. The tile
 * goes through a separate `WG_OpenPanel`.
 */
#include "game/backend/WG.h"
#include "scenes/backend/BackendScreens.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/RankRows.h"

namespace ruvo::scenes {
namespace {

constexpr int kWinnerRows = 20;

// Returns the label of the value, not of the caption, so that the caller can keep it and change
// the figure later. Within the cell's 140 the caption takes 16 to 50 from the top and the value 14
// to 86 from the bottom, which leaves 4 between them.
ui::Text& Figure(Object& column, const kit::Words& caption, const char* value, Color color) {
    Object& cell = kit::Shape(column, Item(0, 140), kit::kWell).Owner();
    kit::Label(cell, caption, TopBand(16, 34, 16), kit::kCaption);
    return kit::Label(cell, value, BottomBand(14, 72, 16), kit::kTitle.Colored(color));
}

void AddPrize(Object& row, WG& draw) {
    Object& column = kit::Column(kit::Panel(row, "DrawPrize", Grow(0.8f), kit::Washed(kit::kOrange)), Fill(36),
                                 kit::kGap, ui::Align::Center);
    Object& stage = kit::Group(column, "Stage", Item(0, 380));
    kit::Glow(stage, Center(0, 0, 460, 460), kit::kGold.WithAlpha(0.5f));
    kit::Bob(kit::Picture(stage, art::GiftPicture(), Center(0, 0, 300, 300)).Owner());
    draw.timerTxt = Figure(column, {"NEXT DRAW IN", "تا قرعه‌کشی بعدی"}, "", kit::kText);
    draw.pointsTxt = Figure(column, {"YOUR ENTRIES", "شانس‌های تو"}, "0", kit::kAccent);
}

void AddForm(Object& row, WG& draw) {
    const Place line = Item(0, kit::kButtonHeight);
    Object& column = kit::Column(kit::Panel(row, "DrawForm", Grow()), Fill(40), 24, ui::Align::Center);
    kit::Picture(column, art::TicketPicture(), Item(0, 150));
    kit::Label(column, {"TAKE PART", "شرکت در قرعه‌کشی"}, Item(0, 56), kit::kHeading);
    kit::Label(column,
               {"Register once. Every race or mission that you finish adds one entry.",
                "یک بار ثبت‌نام کن؛ هر مسابقه "
                "یا ماموریتی که تمام کنی "
                "یک شانس اضافه می‌کند."},
               Item(0, 120), kit::kBody);
    draw.nameIF = kit::Field(column, "DrawName", line, {"Full name", "نام و نام خانوادگی"}, "account");
    // Both limits are set on the field itself, so they hold while the player types, before
    // `RegisterGiftData` reads anything.
    draw.nameIF->maxLength = 40;
    draw.numberIF = kit::Field(column, "DrawPhone", line, {"Phone number", "شماره موبایل"}, "phone");
    draw.numberIF->maxLength = 15;
    draw.numberIF->digitsOnly = true;
    draw.signUpButton = kit::Button(column, "DrawRegister", line, {{"REGISTER", "ثبت‌نام"}, "check"},
                                    kit::Call(&WG::RegisterGiftData));
}

void AddWinners(Object& row, WG& draw) {
    Object& panel = kit::Panel(row, "DrawWinners", Grow(), kit::Washed(kit::kViolet));
    kit::Picture(panel, art::TrophyPicture(), Top(0, 24, 150, 150));
    // The trophy ends at 174, the heading takes 184 to 240 and the list starts at 260, so moving
    // one means moving those below it.
    kit::Label(panel, {"LAST WEEK'S WINNERS", "برندگان هفته قبل"}, TopBand(184, 56, 20), kit::kHeading);
    Object& list = kit::ScrollColumn(panel, "DrawWinnersList", Fill(16, 260, 16, 16), 8);
    // Emptied first, so that `items[0]` is the top row of this list even if the screen is built
    // again. The rows are made up front, however many winners there turn out to be.
    draw.items.clear();
    for (int i = 0; i < kWinnerRows; ++i) draw.items.push_back(AddWinnerRow(list));
}

} // namespace

void BuildWeeklyDrawScreen(const MenuShell& shell) {
    // Dereferenced at once, so the `WG` must exist before this screen is built.
    WG& draw = *WG::ins();
    const auto page = kit::MakePage(&shell.screens, "Draw", {"WEEKLY DRAW", "قرعه‌کشی هفتگی"},
                                    kit::Call(&WG::OpenPanel, false), kit::kOrange);
    draw.panel = page.root;
    Object& row = kit::Row(page.body, Fill());
    AddPrize(row, draw);
    AddForm(row, draw);
    AddWinners(row, draw);
    kit::EnterInTurn(row, kit::Entry::FromBottom);

    // Hangs beside the page, not inside it, so it does not depend on the page being shown.
    auto& opener = shell.screens.AddChild("DrawOpener").Add<WG_OpenPanel>();
    Object& tile = shell
                       .AddShortcut("WeeklyDraw", art::GiftPicture(), {"DRAW", "قرعه‌کشی"},
                                    kit::Call(&WG_OpenPanel::Open))
                       .Owner();
    // A radius of 9 on a square of 18 makes a round dot. It starts hidden, and the opener holds
    // it.
    const auto& live = kit::Shape(tile, TopRight(12, 12, 18, 18), {.color = kit::kGood, .radius = 9});
    opener.disconnectPanel = kit::Hidden(live.Owner());
}

} // namespace ruvo::scenes
