/*
 * Builds the league page and the promotion dialog for four handlers that share one object: the
 * panel, the league, the match and the fuel. The handlers are made first, because each Add
 * function below builds one part of the page and stores its texts, pictures and animators in a
 * handler's fields. Most texts start empty for that reason. Lists such as the racers' names, the
 * wins and the fuel units are filled in order, so their indices carry meaning. The league badges
 * are the exception: they look up the league themselves.
 */
#include "art/cars/CarCatalog.h"
#include "art/pictures/Pictures.h"
#include "game/gameplay/LeagueGasHandler.h"
#include "game/gameplay/LeagueHandler.h"
#include "game/gameplay/LeaguePanelHandler.h"
#include "game/gameplay/League_MatchHandler.h"
#include "game/menu/Leaderboard.h"
#include "game/menu/Leaderboard_SeasonRewards.h"
#include "scenes/cars/PlayableCars.h"
#include "scenes/hud/Hud.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/OnlineRaceScreens.h"

namespace ruvo::scenes {

namespace {

constexpr float kSideWidth = 520, kTop = 140;

/// Shows the badge of the player's league.
class LeagueBadge final : public Component {
public:
    void OnFrame() override {
        // Looked up each frame without a test, so a LeagueHandler must exist before a badge gets
        // its first frame.
        const int league = LeagueHandler::ins()->myLeague;
        // The exchange stores the new league and returns the old one, so the picture is fetched
        // only on a change: going from 2 to 3 sets it once, and the next frame compares 3 with 3.
        if (std::exchange(shown_, league) != league) Owner().Get<ui::Image>()->sprite = art::LeagueBadgePicture(league);
    }

private:
    // Differs from any league of 0 or more, so the first frame sets the picture, which
    // AddLeagueBadge leaves null.
    int shown_ = -1;
};

ui::Image& AddLeagueBadge(Object& parent, const Place& place) {
    ui::Image& badge = kit::Picture(parent, nullptr, place);
    badge.Owner().Add<LeagueBadge>();
    return badge;
}

ui::Text& AddRecord(Object& row, ui::Sprite picture) {
    Object& cell = kit::Shape(row, Grow(), kit::kCell).Owner();
    kit::Picture(cell, std::move(picture), Top(0, 10, 60, 60));
    return kit::Label(cell, "0", BottomBand(6, 44, 6), kit::kHeading.Sized(32));
}

void AddStanding(Object& page, LeagueHandler& league, LeaguePanelHandler& panel) {
    using enum kit::ButtonKind;
    Object& card =
        kit::Panel(page, "Standing", TopLeft(kit::kMargin, kTop, kSideWidth, 600), kit::Washed(kit::kViolet));
    Object& badge = AddLeagueBadge(card, Top(0, 20, 220, 220)).Owner();
    // Neither loop is named "idle", so neither becomes the default and both wait to be played. Bob
    // and Pulse add to the same Animator, so the one stored in the next line can play "1" as well
    // as "2".
    kit::Bob(badge, "1", {0, -8});
    panel.anim = {kit::Pulse(badge, "2")};
    league.t_leagueTxt = kit::Label(card, "", TopBand(244, 66, 20), kit::kTitle);
    league.nameTxt = kit::Label(card, "", TopBand(310, 44, 20), kit::kLabel.Colored(kit::kMuted));
    league.t_pointsTxt =
        kit::Amount(card, art::TrophyPicture(), "0", TopLeft(24, 372, 226, 60), kit::kHeading.Colored(kit::kGold));
    league.t_classTxt = kit::Label(card, "", TopRight(24, 372, 226, 60), kit::kHeading);

    // Four equal cells share the row: 520 - 2 * 22 = 476 wide, less three gaps of 12, makes 110
    // for each.
    Object& records = kit::Row(card, BottomBand(22, 124, 22), 12);
    league.racesTxt = AddRecord(records, art::FlagsPicture());
    // The index in wins is also the number of the trophy picture beside it.
    for (int place = 0; place < 3; ++place) league.wins.emplace_back(AddRecord(records, art::TrophyPicture(place)));

    // Starts 20 below the card, which is 600 high. The two buttons, the note and the gaps need 80
    // + 14 + 80 + 14 + 90 = 278 of the 290.
    Object& links = kit::Column(page, TopLeft(kit::kMargin, kTop + 620, kSideWidth, 290), 14);
    kit::Button(links, "LeagueLeaderboard", Item(0, 80),
                {{"LEADERBOARD", "جدول رده‌بندی"}, "format-list-numbers", Secondary}, OpenLeaderboard);
    ui::Button& rewards =
        kit::Button(links, "LeagueRewards", Item(0, 80), {{"SEASON REWARDS", "جوایز فصل"}, "gift", Secondary},
                    kit::Call(&Leaderboard_SeasonRewards::Active, true));
    kit::AddBadge(rewards.Owner(), AH_Holder::kLeagueRewards);
    panel.accountDataNote = kit::Shape(links, Item(0, 90), kit::kGlass).Owner();
    kit::Label(*panel.accountDataNote,
               {"Complete your account details to receive season prizes.",
                "برای دریافت جوایز فصل، اطلاعات حساب خود را کامل کنید."},
               Fill(20, 6, 20, 6), kit::kBody.Sized(23));
}

void AddFuel(Object& page, LeagueGasHandler& fuel) {
    // The right edge lies 40 + 520 + 10 = 570 from the page's, 20 clear of the start button, which
    // reaches 50 + 500 = 550.
    Object& card = kit::Panel(page, "Fuel", BottomRight(kit::kMargin + kSideWidth + 10, 110, 600, 120));
    kit::Picture(card, art::FuelPicture(), Left(16, 0, 84, 84));
    fuel.countTxt = kit::Label(card, "", TopLeft(112, 8, 150, 58), kit::kHeading.Sized(42).Left());
    Object& gauge = kit::Row(card, Fill(114, 70, 26, 20), 7);
    for (int unit = 0; unit < LeagueGasHandler::max; ++unit) {
        // The dim cell stays when the bright fill on it is hidden, so a spent unit still shows as
        // an empty place in the gauge.
        Object& cell = kit::Shape(gauge, Grow(), {.color = kit::kHairline, .radius = 4, .skew = kit::kLean}).Owner();
        fuel.gasFills.emplace_back(
            kit::Shape(cell, Fill(), {.color = kit::kGold, .gradient = kit::kOrange, .radius = 4, .skew = kit::kLean})
                .Owner());
    }
    fuel.nextGasTimerTxt = kit::Label(card, "", TopRight(24, 18, 300, 40), kit::kCaption.Sized(25).Right());
}

void AddNitroOffer(Object& page, League_MatchHandler& match) {
    Object& card =
        kit::Panel(page, "DoubleNitro", TopRight(kit::kMargin, kTop, kSideWidth, 236), kit::Washed(kit::kInfo));
    kit::Picture(card, art::MedallionPicture("fire", 0x1E8BFF), TopLeft(22, 20, 96, 96));
    kit::Label(card, {"Start your next race with double nitro", "مسابقه بعدی را با نیترو دو برابر شروع کن"},
               TopRight(22, 20, 364, 96), kit::kBody.Sized(27).Natural());
    kit::Button(card, "LeagueNitroVideo", BottomBand(22, 76, 30),
                {{"WATCH VIDEO", "تماشای ویدیو"}, "youtube-play", kit::ButtonKind::Video},
                kit::Call(&League_MatchHandler::DoubleNitroVideo));
    // Stores the holder and not the text, so that the tag's ground and words are shown or hidden
    // as one. It hangs 16 over the top edge of the card.
    match.doubleNitroObject =
        kit::Holder(kit::Tag(card, {"2x NITRO ON", "نیترو دو برابر فعال"}, TopRight(14, -16, 220, 40)));
}

void AddSearchOverlay(Object& page, League_MatchHandler& match) {
    Object& overlay = kit::Hidden(kit::Panel(page, "Searching", Fill(), {.color = kit::kInk.WithAlpha(0.86f)}));
    // The fade is the overlay's default state, so it plays each time the overlay is shown, with no
    // call from the handler.
    match.findingPanelAnim = kit::Enter(overlay, kit::Entry::Fade);
    kit::Glow(overlay, Center(0, -90, 620, 620), kit::kViolet.WithAlpha(0.45f));
    kit::Pulse(kit::Icon(overlay, "earth", Center(0, -90, 190, 190)).Owner());
    // A ring of 320 round the globe of 190, both centred on the same point. It is built like
    // kit::Spinner but with a longer gap, a fixed width and a slower turn.
    ui::Image& sweep =
        kit::Shape(overlay, Center(0, -90, 320, 320), {.color = kit::kAccent.WithAlpha(0), .gradient = kit::kAccent});
    sweep.fillMode = ui::FillMode::Radial;
    sweep.arcSweep = 280;
    sweep.arcWidth = 14;
    kit::Spin(sweep.Owner(), "idle", 1.2f);
    match.findingTxt = kit::Label(overlay, "", Center(0, 150, 900, 90), kit::kTitle.Sized(64));
}

// Adds one racer to each of the match handler's five lists, so that one index means the same racer
// in all of them. The card with the search icon stays underneath, and the filled slot covers it
// once it is active. Only the player's slot starts active; another pops in when it is switched on.
void AddRacerSlot(Object& row, League_MatchHandler& match, bool player) {
    Object& empty = kit::Shape(row, Item(330), kit::kGlass).Owner();
    kit::Icon(empty, "account-search", Center(0, 0, 120, 120), kit::kHairline);
    ui::ImageLook look = kit::Washed(player ? kit::kAccent : kit::kViolet);
    Object& slot = kit::Shape(empty, Fill(), look).Owner();
    slot.SetActive(player);
    kit::Enter(slot, kit::Entry::Pop);
    match.racersObj.emplace_back(slot);
    match.avatars.emplace_back(kit::Picture(slot, nullptr, Top(0, 24, 150, 150)));
    match.names.emplace_back(kit::Label(slot, "", TopBand(184, 54, 14), kit::kHeading.Sized(34)));
    match.carAvatar.emplace_back(kit::Picture(slot, nullptr, Bottom(0, 16, 310, 160)));
    // Has the same place as the car picture before it, so that the colour layer fits it exactly.
    match.carColorAvatar.emplace_back(kit::Picture(slot, nullptr, Bottom(0, 16, 310, 160)));
}

void AddMatchPanel(Object& page, League_MatchHandler& match) {
    Object& panel = *(match.panel = kit::Hidden(kit::Panel(page, "Match", Fill(), {})));
    kit::AddBackdrop(panel, kit::kViolet);
    kit::Enter(panel, kit::Entry::Fade);
    match.statusTxt = kit::Label(panel, "", Center(0, -420, 1200, 90), kit::kTitle.Sized(64));
    Object& racers = kit::Row(panel, Center(0, -110, 1800, 430));
    // Runs up to and including kOpponents, because slot 0 is the player.
    for (int slot = 0; slot <= League_MatchHandler::kOpponents; ++slot) AddRacerSlot(racers, match, slot == 0);
    match.avatarsSprites = art::AvatarPictures();
    for (int model = 0; model < art::kCarModelCount; ++model) {
        // The picture is made when it is first needed and not while the screen is built. The model
        // is captured by value, since the function outlives the loop; it is also the index in the
        // list.
        match.carColorSprites.push_back(ui::LazyTextureSprite([model] { return art::WhiteCarPicture(model); }));
    }

    Object& details = kit::Row(panel, Center(0, 190, 1730, 76), 14);
    // The handler gets the texts by position, so a new order here would put its words beside the
    // wrong icons.
    for (const char* icon :
         {"flag-checkered", "road-variant", "theme-light-dark", "weather-partlycloudy", "traffic-light", "av-timer"}) {
        match.FindPanel_Txts.emplace_back(DetailChip(details, icon, Grow()));
    }
}

void AddStartButton(Object& page, League_MatchHandler& match) {
    // As wide as the column above less 10 on each side: 520 - 20 = 500, set in by 40 + 10.
    Object& holder = kit::Group(page, "Start", BottomRight(kit::kMargin + 10, 110, kSideWidth - 20, 120));
    ui::Button& start = kit::Button(holder, "LeagueStart", Fill(), {{"START RACE", "شروع مسابقه"}, "flag-checkered"},
                                    kit::Call(&League_MatchHandler::FindOpponents));
    match.startRaceTxt = kit::LabelOf(start);
    match.startRaceButtonAnim = AddSearchStates(start, "1", "2");
}

void AddPromotionNotice(Object& screens, LeagueHandler& league) {
    // Hangs from the screens and not from the league page, so it does not depend on that page
    // being open.
    const auto notice =
        kit::MakeDialog(&screens, "Promotion", {.title = {"LEAGUE", "لیگ"}, .icon = "trophy", .size = {900, 700}});
    league.PromotePanel = notice.root;
    kit::Glow(notice.body, Top(0, -60, 380, 380), kit::kGold.WithAlpha(0.35f));
    AddLeagueBadge(notice.body, Top(0, 0, 250, 250));
    league.promoteTxt = kit::Label(notice.body, "", Fill(0, 260, 0, 0), kit::kLabel.Sized(34).Wrapped());
    kit::Button(notice.buttons, "PromotionClose", Item(300), {{"OK", "باشه"}, "check"},
                [&root = notice.root] { root.SetActive(false); });
}

} // namespace

void BuildLeagueScreen(const MenuShell& shell) {
    Object& handlers = shell.screens.AddChild("League");
    auto& panel = handlers.Add<LeaguePanelHandler>();
    auto& league = handlers.Add<LeagueHandler>();
    auto& match = handlers.Add<League_MatchHandler>();
    match.canPlay = IsPlayable;

    Object& page =
        MakeModePage(shell, panel, "LeaguePage", {"LEAGUE", "لیگ"}, kit::Call(&LeaguePanelHandler::Switch, false));
    panel.leagueObj = page;
    league.pointsTxt = kit::Label(page, "", TopRight(kit::kMargin, 24, 700, 88), kit::kHeading.Right());
    AddStanding(page, league, panel);
    AddNitroOffer(page, match);
    AddSearchOverlay(page, match);
    AddMatchPanel(page, match);
    // The fuel and the start button are added after the search overlay and the match panel, so
    // they lie over both and stay in reach during a search.
    AddFuel(page, handlers.Add<LeagueGasHandler>());
    AddStartButton(page, match);
    AddPromotionNotice(shell.screens, league);
}

} // namespace ruvo::scenes
