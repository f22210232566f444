/*
 * Builds the league rewards page: a long track that scrolls sideways, with one card for each stop
 * in the asset, and a strip below it for the player's standing. The builder hands the widgets that
 * change later to Leaderboard_SeasonRewards, which sits on an object of its own beside the page.
 * Bar, stops and cards share one scale from league points to canvas units. Two small components
 * refresh the badge and the scroll position whenever their objects are enabled.
 */
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "game/gameplay/LeagueHandler.h"
#include "game/menu/Leaderboard_SR_Items.h"
#include "game/menu/Leaderboard_SeasonRewards.h"
#include "game/playerdata/CF.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScreens.h"

namespace ruvo::scenes {
namespace {

struct Stop {
    int points = 0;
    PassItemType type = PassItemType::Coin;
    int value = 1;

    RUVO_FIELDS(points, type, value)
};

struct TrackTable {
    std::vector<Stop> rewards;

    RUVO_FIELDS(rewards)
};

/// Canvas units to the league point: a reward stands where the bar is when it is reached.
constexpr float kStretch = 1.3f;
constexpr Vec2 kCardSize{240, 380};
// A card is 240 wide and centred on its stop, so it needs 120 to either side. The end margin of
// 150 covers that for a stop at the full bar, while at the start a card fits from 70 points on: 30
// + 1.3 * 70 = 121.
constexpr float kStartMargin = 30, kEndMargin = kCardSize.x / 2 + 30;
constexpr float kBarLevel = 190; // below the middle

struct Look {
    ui::Sprite picture;
    kit::Words caption;
    Color hue;
};

Look LookOf(const Stop& stop) {
    const int kind = static_cast<int>(stop.type);
    // Integer division grows the heap in steps of a sixth of the full bar: 0 points give heap 1,
    // half the bar 3 + 1 = 4 and the full bar 7.
    const int heap = stop.points * 6 / Leaderboard_SeasonRewards::kFullBar + 1;
    const std::string amount = CF::Comma(stop.value);
    if (stop.type == PassItemType::SilverTicket) return {art::TicketPicture(), amount, kit::kMuted};
    if (stop.type == PassItemType::Coin) return {art::CoinHeapPicture(heap), amount, kit::kInfo};
    if (stop.type == PassItemType::Gold) return {art::GemHeapPicture(heap), amount, kit::kViolet};
    // This leans on the order of PassItemType: what is left below CarBox_1 counts as a parts
    // chest, numbered from 1 at CustomBox_1, and the rest as a car chest.
    if (stop.type < PassItemType::CarBox_1) {
        return {art::ChestPicture(kind - static_cast<int>(PassItemType::CustomBox_1) + 1),
                {"PARTS CHEST", "جعبه قطعات"},
                Color::Hex(0x19C3B1)};
    }
    return {art::CarChestPicture(kind - static_cast<int>(PassItemType::CarBox_1) + 1),
            {"CAR CHEST", "جعبه ماشین"},
            kit::kOrange};
}

/// Centred on a point of the track.
Place OnTrack(int points, float y, Vec2 size) {
    return {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {kStartMargin + kStretch * points, y}, size};
}

void AddReward(Object& track, Leaderboard_SeasonRewards& season, const Stop& stop) {
    const Look look = LookOf(stop);
    kit::Shape(track, OnTrack(stop.points, kBarLevel - 30, {4, 70}), {.color = kWhite.WithAlpha(0.3f)});
    kit::Shape(track, OnTrack(stop.points, kBarLevel, {44, 44}),
               {.color = kit::kInk, .radius = ui::kRound, .border = 5, .borderColor = kit::kText});
    season.numbersColor.push_back(kit::Amount(track, art::TrophyPicture(), std::to_string(stop.points),
                                              OnTrack(stop.points, kBarLevel + 66, {220, 52}),
                                              kit::kHeading.Sized(32)));

    // The name takes its number before the push below, so the first card is SeasonReward0.
    Object& card = kit::Panel(track, Format("SeasonReward{}", season.rewards.size()),
                              OnTrack(stop.points, -64, kCardSize), kit::Washed(look.hue));
    auto& reward = card.Add<Leaderboard_SR_Items>();
    reward.type = stop.type;
    reward.points = stop.points;
    reward.value = stop.value;
    season.rewards.push_back(reward);
    kit::MakePressable(card, kit::Call(reward, &Leaderboard_SR_Items::Click));
    kit::Glow(card, Top(0, 30, 230, 230), kWhite.WithAlpha(0.2f));
    kit::Picture(card, look.picture, Top(0, 44, 200, 200));
    // The chest captions carry both languages and are longer, hence 28; a bare amount gets 42.
    kit::Label(card, look.caption, BottomBand(68, 56, 14), kit::kHeading.Sized(look.caption.fa.empty() ? 42 : 28));

    Object& ready = kit::Hidden(kit::Shape(card, Fill(), kit::kChosen)).Owner();
    kit::Pulse(kit::Holder(kit::Tag(ready, {"CLAIM", "دریافت"}, Bottom(0, 18, 170, 46))));
    // Both states last 0 seconds and ignore the time they are given: "0" shows the claim frame,
    // "1" hides it.
    const auto showReady = [&ready](bool shown) { return [&ready, shown](float) { ready.SetActive(shown); }; };
    reward.anim = kit::AnimatorOf(card).AddState("0", 0, showReady(true)).AddState("1", 0, showReady(false));
    reward.claimedObj =
        kit::Hidden(kit::Shape(card, Fill(), {.color = kit::kInk.WithAlpha(0.68f), .radius = kit::kRadius})).Owner();
    kit::Icon(*reward.claimedObj, "check-circle", Top(0, 90, 110, 110), kit::kGood);
}

/// Shows the badge of the player's league in the image on its object.
class OwnLeagueBadge final : public Component {
public:
    // Runs at each enabling, so a league that has changed since shows when the object is enabled
    // again; without a handler the badge is that of league 0.
    void OnEnable() override {
        const auto* league = LeagueHandler::ins();
        Owner().Get<ui::Image>()->sprite = art::LeagueBadgePicture(league ? league->myLeague : 0);
    }
};

/// On the track's list: opens it at the first reward that has not been claimed.
class OpensAtNextReward final : public Component {
public:
    void OnEnable() override {
        // The rewards stand in the order of the asset. When all are claimed the list stays where
        // it is.
        for (const Leaderboard_SR_Items* reward : Leaderboard_SeasonRewards::ins()->rewards) {
            if (!reward->claimed) return Owner().Get<ui::ScrollList>()->Reveal(RectOf(*reward), true);
        }
    }
};

void AddStanding(Object& body, Leaderboard_SeasonRewards& season) {
    Object& strip = kit::Panel(body, "Standing", BottomBand(0, 130));
    kit::Picture(strip, {}, Left(24, 0, 110, 110)).Owner().Add<OwnLeagueBadge>();
    kit::Label(strip, {"YOUR LEAGUE", "لیگ تو"}, TopLeft(150, 20, 480, 34), kit::kCaption.Left());
    season.down_leagueTxt = kit::Label(strip, "", TopLeft(150, 54, 480, 56), kit::kHeading.Left());
    season.down_pointsTxt =
        kit::Amount(strip, art::TrophyPicture(), "0", Center(0, 0, 400, 90), kit::kTitle.Colored(kit::kGold));
    kit::Label(strip, {"SEASON ENDS IN", "زمان تا پایان فصل"}, TopRight(36, 20, 480, 34), kit::kCaption.Right());
    season.timerTxt = kit::Label(strip, "", TopRight(36, 54, 480, 56), kit::kHeading.Right());
}

} // namespace

void BuildSeasonTrackScreen(const MenuShell& shell) {
    auto& season = shell.screens.AddChild("SeasonTrack").Add<Leaderboard_SeasonRewards>();
    const auto page = kit::MakePage(&shell.screens, "SeasonTrackPage", {"LEAGUE REWARDS", "جوایز فصل لیگ"},
                                    kit::Call(&Leaderboard_SeasonRewards::Active, false), kit::kViolet);
    season.panel = page.root;

    constexpr float kLength = kStretch * Leaderboard_SeasonRewards::kFullBar;
    Object& list = kit::ScrollRow(page.body, "SeasonTrackList", Fill(-kit::kMargin, 0, -kit::kMargin, 150));
    // Goes on the object that holds the ScrollList, because the component looks for one on its own
    // owner.
    kit::ListOf(list).Owner().Add<OpensAtNextReward>();
    Object& track = kit::Group(list, "Track", Item(kStartMargin + kLength + kEndMargin));
    season.pointsFill = kit::Bar(track, Left(kStartMargin, kBarLevel, kLength, 24), kit::kGold);
    season.pointsFill->SetFill(0);
    for (const Stop& stop : LoadAsset<TrackTable>("content/league_rewards.json").rewards)
        AddReward(track, season, stop);
    AddStanding(page.body, season);
}

} // namespace ruvo::scenes
