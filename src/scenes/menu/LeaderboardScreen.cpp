/*
 * Builds the leaderboard page, with the standings on the left and last season's winners on the
 * right, and the functions that open and close it. The rows are made once, hidden and with empty
 * texts, and handed to the Leaderboard handler in order from the top, so an index in its lists is
 * a row on the screen. Opening and closing go through the handler, which is told about the ads
 * each time as well.
 */
#include "game/menu/Leaderboard.h"
#include "game/menu/Leaderboard_Item.h"
#include "game/playerdata/LH.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/RankRows.h"

namespace ruvo::scenes {
namespace {

// Rows are made only while the page is built, so these are also the most entries that can be seen.
constexpr int kRankedRows = 50, kWinnerRows = 10;
constexpr float kRowHeight = 80, kPadding = 24;
constexpr Color kRowColor = Color::Hex(0x8FB0FF);
// From the right end of a ranked row.
constexpr float kPrizeWidth = 270, kPointsWidth = 200;

void AddRankedRow(Object& list, Leaderboard& board) {
    auto& ground = kit::Hidden(kit::Shape(list, Item(0, kRowHeight), kit::kCell));
    Object& object = ground.Owner();
    auto& row = object.Add<Leaderboard_Item>();
    row.bg_icon = ground;
    row.baseColor = kRowColor;
    row.icon = kit::Shape(
        object, Left(14, 0, 58, 58),
        {.color = Color::Hex(0x2A3554), .radius = ui::kRound, .border = 3, .borderColor = kWhite.WithAlpha(0.3f)});
    // Leaves a rim of 7 round a dark disc of 58 - 2 * 7 = 44, on which the rank is written.
    kit::Shape(row.icon->Owner(), Fill(7), {.color = kit::kInk.WithAlpha(0.72f), .radius = ui::kRound});
    row.rankTxt = kit::Label(row.icon->Owner(), "", Fill(9), kit::kHeading.Sized(26));
    // The right side keeps 270 + 200 + 40 = 510 free. The points begin 270 + 20 + 200 = 490 from
    // that end, so a long name stops 20 short of them.
    row.nameTxt =
        kit::Label(object, "", Fill(94, 0, kPrizeWidth + kPointsWidth + 40, 0), kit::kLabel.Sized(32).Left().Plain());
    row.pointsTxt = kit::Amount(object, art::TrophyPicture(), "", RightBand(kPrizeWidth + 20, kPointsWidth),
                                kit::kHeading.Sized(32).Left());
    row.rewardTxt =
        kit::Amount(object, art::GemPicture(), "", RightBand(20, kPrizeWidth), kit::kHeading.Sized(30).Right());
    row.rewardPanel = kit::Hidden(kit::Holder(*row.rewardTxt));
    // Takes the first child as the picture, so it depends on the order in which Amount adds its
    // parts. The panel has to be set before this line.
    row.rewardIcon = row.rewardPanel->Child(0);
    board.leaderItems.push_back(row);
}

void AddStandings(Object& body, Leaderboard& board) {
    Object& panel = kit::Panel(body, "Standings", Grow(0.64f));
    Object& tabs = kit::Row(panel, TopBand(kPadding, 76, kPadding), 14, ui::Align::Start);
    // The handler knows the tabs by their place in tab_anim: 0 is the player's league and 1 the
    // top league. Changing the order of the calls below would swap them.
    const auto addTab = [&](const char* name, const kit::Words& text, const char* icon, kit::Action action) {
        board.tab_anim.push_back(
            kit::AnimatorOf(kit::Tab(tabs, name, Item(300, 76), text, icon, std::move(action)).Owner()));
    };
    addTab("RankingMyLeague", {"MY LEAGUE", "لیگ من"}, "account", kit::Call(&Leaderboard::MyLeague));
    addTab("RankingTopLeague", {"TOP LEAGUE", "لیگ برتر"}, "crown", kit::Call(&Leaderboard::TopLeague));
    Object& clock = kit::Row(tabs, Grow(), 10, ui::Align::End);
    kit::Icon(clock, "timer", Item(40, 40), kit::kAccent);
    board.timer = kit::Label(clock, "", Item(kFit), kit::kHeading.Sized(32));

    // The tabs end at 24 + 76 = 100, so the list starts 12 below them. Its side margin of 12 and
    // the 12 that ScrollColumn pads add up to 24, in line with the tabs.
    Object& list = kit::ScrollColumn(panel, "StandingsList", Fill(12, 112, 12, 12), 8);
    for (int row = 0; row < kRankedRows; ++row) AddRankedRow(list, board);
}

void AddLastWinners(Object& body, Leaderboard& board) {
    Object& panel = kit::Panel(body, "LastWinners", Grow(0.36f), kit::Washed(kit::kViolet));
    kit::Glow(panel, Top(0, 0, 380, 230), kit::kGold.WithAlpha(0.3f));
    // The middle trophy is added last to lie over its neighbours: it reaches 90 to each side,
    // while the left one begins 75 from the middle and the right one 82.
    kit::Picture(panel, art::TrophyPicture(1), Top(-140, 70, 130, 130));
    kit::Picture(panel, art::TrophyPicture(2), Top(140, 84, 116, 116));
    kit::Picture(panel, art::TrophyPicture(0), Top(0, 22, 180, 180));

    // The Iranian stores show the first pair of headers, the other store the second.
    const auto heading = [&](const kit::Words& words) -> Object& {
        return kit::Label(panel, words, TopBand(208, 52, kPadding), kit::kHeading.Sized(34)).Owner();
    };
    const auto caption = [&](const kit::Words& words) -> Object& {
        return kit::Label(panel, words, TopBand(258, 36, kPadding), kit::kCaption).Owner();
    };
    // Both pairs lie in the same two bands, so only one pair may be shown at a time. The order is
    // heading, caption, heading, caption, and the second pair is the one in sight at first.
    board.lastWinners = {
        kit::Hidden(heading({"PRIZE WINNERS", "برندگان فصل قبل"})),
        kit::Hidden(caption({"They took last season's prizes",
                             "جوایز فصل گذشته به این راننده‌ها رسید"})),
        heading({"LAST SEASON", "فصل گذشته"}),
        caption({"The best drivers and their trophies", "بهترین راننده‌ها و کاپ‌هایشان"})};

    Object& list = kit::ScrollColumn(panel, "WinnersList", Fill(12, 298, 12, 12), 8);
    for (int row = 0; row < kWinnerRows; ++row) board.items.push_back(AddWinnerRow(list));
}

void CloseLeaderboard() {
    if (auto* board = Leaderboard::ins()) {
        board->ClosePanel();
        board->ShowAds(false);
    }
}

} // namespace

GiftWinnersItem& AddWinnerRow(Object& column) {
    auto& ground = kit::Hidden(kit::Shape(column, Item(0, 64), kit::kCell));
    Object& object = ground.Owner();
    auto& row = object.Add<GiftWinnersItem>();
    row.bg_icon = ground;
    row.baseColor = kRowColor;
    row.rankTxt = kit::Label(object, "", LeftBand(10, 56), kit::kHeading.Sized(28).Colored(kit::kGold));
    // The sides clear the rank, which ends at 10 + 56 = 66, and the number, which begins 20 + 210
    // = 230 from the right, by 10 each.
    row.nameTxt = kit::Label(object, "", Fill(76, 0, 240, 0), kit::kLabel.Sized(28).Left().Plain());
    row.numberTxt = kit::Label(object, "", RightBand(20, 210), kit::kLabel.Sized(26).Right().Plain());
    // A score or a hidden phone number from the server, drawn as it stands but in the digits of the screen.
    row.numberTxt->forceRtl = LH::IsFa();
    row.numberTxt->keepDigits = !LH::IsFa();
    return row;
}

void OpenLeaderboard() {
    // Before the screen is built there is no handler, and the call does nothing.
    if (auto* board = Leaderboard::ins()) {
        board->OpenPanel();
        board->ShowAds(true);
    }
}

void BuildLeaderboardScreen(const MenuShell& shell) {
    auto& board = shell.screens.AddChild("Leaderboard").Add<Leaderboard>();
    const auto page = kit::MakePage(&shell.screens, "RankingPage", {"LEADERBOARD", "جدول رده‌بندی"},
                                    CloseLeaderboard, kit::kInfo);
    board.leaderboardPanel = page.root;
    Object& body = kit::Row(page.body, Fill(), 24);
    AddStandings(body, board);
    AddLastWinners(body, board);
}

} // namespace ruvo::scenes
