/*
 * Builds the season pass page and the menu shortcut that leads to it. The levels come from a JSON
 * asset that is checked on loading, then laid out as two rows of cells, pass below and free above,
 * along one horizontal scale with the progress bar between them. BuildSeasonPass creates the Pass
 * component first, because the later steps store their labels, bars and cells in it. Pass and the
 * scroller then find cells by level index, so both lists must be filled in level order.
 */
#include "scenes/store/StoreScreens.h"

#include "art/pictures/StorePictures.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "game/playerdata/PlayerData.h"
#include "game/store/GooglePayments.h"
#include "game/store/Pass.h"
#include "game/store/Pass_Item.h"
#include "game/store/Shop_PassHandler.h"
#include "scenes/kit/Kit.h"
#include "scenes/store/RewardView.h"
#include "scenes/store/ShopTile.h"

namespace ruvo::scenes {
namespace {

constexpr float kFootHeight = 130, kBarBand = 84;
constexpr float kCellWidth = 330;

/// The content of "store/season.json".
struct Season {
    struct Prize {
        PassItemType type = PassItemType::Coin;
        int value = 0;
        RUVO_FIELDS(type, value)
    };
    struct Level {
        // The XP at which the level is reached, counted from the season's start and not from the
        // level before. Both prizes of a level share it.
        int xp = 0;
        Prize free, pass;
        RUVO_FIELDS(xp, free, pass)
    };
    std::vector<Level> levels;
    RUVO_FIELDS(levels)
};

Season LoadSeason() {
    const std::string name = "store/season.json";
    Season season = LoadAsset<Season>(name);
    const auto& levels = season.levels;
    // The upper limit is the size of f_list in a default SeasonPass, so it follows that type. The
    // 70 in the message is plain text and has to be kept in step by hand.
    if (levels.empty() || levels.size() > SeasonPass{}.f_list.size()) json::RejectAsset(name, "levels: needs 1 to 70");
    // Starts at 1 because each level is compared with the one before it; a season of one level has
    // nothing to compare. Equal values are rejected too: 100 followed by 100 fails at levels[1].
    for (int i = 1; i < Count(levels); ++i) {
        if (levels[i].xp <= levels[i - 1].xp) json::RejectAsset(name, Format("levels[{}].xp: must rise", i));
    }
    return season;
}

/// A level stands where the upper bar ends at the moment it is reached.
float LevelX(int level) { return Pass::kInset + static_cast<float>(level + 1) * Pass::kStep; }
// Turns a centre into a left edge: x 1000 with width 330 starts at 835.
Place CentredAt(float x, float width) { return LeftBand(x - width / 2, width); }

/// Brings the first reward to claim, or else the next to reach, into view whenever the screen opens.
class TrackScroller final : public Component {
public:
    void OnEnable() override {
        const Pass& pass = *Pass::ins();
        // The walk stops at the first level with something to claim on either track, or at
        // CalculateXP(). With levels 0 to 2 reached and claimed it stops at 3, the next one to
        // reach. The bound is tested first, so cells beyond the reached levels are never asked.
        int level = 0;
        while (level < pass.CalculateXP() && !pass.free[level]->CanClaim() && !pass.vip[level]->CanClaim()) ++level;
        // The list is looked up on this component's own object, so the scroller must be added to
        // the object that holds the ScrollList.
        auto& list = *Owner().Get<ui::ScrollList>();
        // Puts the level in the middle of the visible width. The clamp stops the first levels from
        // scrolling below 0 and the last ones, or a finished season, from passing the end.
        list.SetScroll(Clamp(LevelX(level) - RectOf(list).Size().x / 2, 0.0f, list.MaxScroll()));
    }
};

void AnimateCell(Pass_Item& cell, ui::Rect& reward, ui::Rect& highlight) {
    // Resets both values, since the loop changes both. Without it, a cell leaving the loop would
    // keep whatever scale and highlight the last frame had.
    const auto rest = [&reward, &highlight](float) {
        reward.scale = 1;
        highlight.alpha = 0;
    };
    cell.anim = kit::AnimatorOf(cell.Owner())
                    .AddLoop("0", 1.1f,
                             [&reward, &highlight](float t) {
                                 reward.scale = 1 + 0.05f * Swell(t);
                                 highlight.alpha = 0.75f + 0.25f * Swell(t);
                             })
                    .AddState("1", 0.4f,
                              [&reward, rest](float t) {
                                  // The reset comes first and clears the highlight; the line after
                                  // it then replaces the scale. In the other order the pulse would
                                  // be lost.
                                  rest(t);
                                  reward.scale = 1 + 0.3f * Swell(t);
                              })
                    .AddState("2", 0, rest);
}

Pass_Item& AddCell(Object& track, int level, int xp, const Season::Prize& prize, bool isPass) {
    // The picture comes from the same type and value that are stored on the cell below, so what is
    // shown and what the cell holds cannot drift apart.
    const RewardView view = ViewOf(Reward::OfPassItem(prize.type, prize.value));
    ui::Button& card =
        kit::Card(track, Format("{}{}", isPass ? "PassCell" : "FreeCell", level), CentredAt(LevelX(level), kCellWidth),
                  kit::Washed(isPass ? kit::kViolet : kit::kInfo.Scaled(0.7f)));
    auto& cell = card.Owner().Add<Pass_Item>();
    card.onClick.Add(kit::Call(cell, &Pass_Item::OnPointerClick));
    cell.type = prize.type;
    cell.value = prize.value;
    cell.xp = xp;
    cell.isPass = isPass;
    Object& reward = AddReward(card.Owner(), Fill(16), view);
    Object& highlight = kit::Shape(card.Owner(), Fill(), kit::kChosen).Owner();
    kit::Tag(highlight, {"CLAIM", "دریافت"}, TopRight(14, 14, kFit, 38));
    AnimateCell(cell, RectOf(reward), RectOf(highlight));
    // Added last so that the dimming covers the reward and the highlight.
    cell.claimedObj = AddClaimedMark(card.Owner());
    return cell;
}

Object& AddTrack(Object& content, bool isPass) {
    constexpr float kClearance = kBarBand / 2 + 6;
    Place half = isPass ? Span({0, 0}, {1, 0.5f}) : Span({0, 0.5f}, {1, 1});
    // Each track is half the content height less 64, then shifted by 16 away from the middle. That
    // leaves 48 free beside the bar (kClearance) and 16 at the outer edge.
    half.size.y = -kClearance - 16;
    half.position.y = (isPass ? -1 : 1) * (kClearance - 16) / 2;
    Object& track = kit::Group(content, "Track", half);
    // The track's heading borrows the reward layout: title as the amount, explanation as the kind.
    const RewardView head =
        isPass ? RewardView{art::PassPicture(),
                            {"PRO PASS", "بلیط حرفه ای"},
                            {"Double XP and bigger rewards", "تجربه دو برابر و جوایز بزرگ تر"},
                            kit::kViolet}
               : RewardView{
                     art::GiftPicture(), {"FREE", "رایگان"}, {"For every driver", "برای همه راننده ها"}, kit::kInfo};
    AddReward(track, LeftBand(30, 440), head, 44);
    return track;
}

void BuildTracks(Pass& pass, Object& body) {
    const Season season = LoadSeason();
    const int levels = Count(season.levels);
    Object& row = kit::ScrollRow(body, "PassTrack", Fill(0, 0, 0, kFootHeight + kit::kGap));
    kit::ListOf(row).Owner().Add<TrackScroller>();
    // The content ends half a cell and a gap past the last level's centre, so the last cell can
    // scroll fully into view.
    Object& content = kit::Group(row, "Tracks", Item(LevelX(levels - 1) + kCellWidth / 2 + kit::kGap));
    Object& passTrack = AddTrack(content, true);
    Object& freeTrack = AddTrack(content, false);

    // Runs from the inset to the last level's centre, which is exactly one kStep per level: 10
    // levels make a bar 10 steps long.
    kit::Shape(content, Left(Pass::kInset, 0, LevelX(levels - 1) - Pass::kInset, 22),
               {.color = kWhite.WithAlpha(0.12f), .radius = ui::kRound});
    // One step wide only to begin with; Pass gets both the image and its rect to change later.
    pass.xpFill = kit::Shape(content, Left(Pass::kInset, 0, Pass::kStep, 22),
                             {.color = kit::kGold, .gradient = kit::kOrange, .radius = ui::kRound});
    pass.xpFill_rect = RectOf(*pass.xpFill);
    kit::Picture(content, art::XpPicture(), Left(Pass::kInset - 56, 0, 72, 72));
    for (int i = 0; i < levels; ++i) {
        const Season::Level& level = season.levels[i];
        // Both lists grow once per turn, so index i means the same level in vip, free and
        // numbersColor. Players see i + 1.
        pass.vip.push_back(AddCell(passTrack, i, level.xp, level.pass, true));
        pass.free.push_back(AddCell(freeTrack, i, level.xp, level.free, false));
        Object& stop = kit::Shape(content, Left(LevelX(i) - 36, 0, 72, 72),
                                  {.color = kit::kInk, .radius = ui::kRound, .border = 3, .borderColor = kit::kMuted})
                           .Owner();
        pass.numbersColor.push_back(kit::Label(stop, std::to_string(i + 1), Fill(6), kit::kHeading.Sized(34)));
    }

    // Made after the pass cells so that the veils lie over them. One group holds every veil and
    // lock, so a single switch covers the whole track.
    pass.offObject = kit::Group(passTrack, "Locks");
    for (int i = 0; i < levels; ++i) {
        Object& veil = kit::Shape(*pass.offObject, CentredAt(LevelX(i), kCellWidth),
                                  {.color = kit::kInk.WithAlpha(0.3f), .radius = kit::kRadius})
                           .Owner();
        kit::Icon(veil, "lock", TopRight(14, 14, 44, 44), kit::kGold);
    }
}

void BuildFoot(Pass& pass, Object& body) {
    Object& foot = kit::Row(body, BottomBand(0, kFootHeight), 24);
    foot.Add<ui::Image>(kit::kGlass);
    foot.Get<ui::Layout>()->padding = {28, 0};
    // The foot's labels start empty and are stored in Pass, which supplies their text.
    pass.down_prevTxt = kit::Label(foot, "", Item(60), kit::kTitle.Sized(46).Colored(kit::kOrange));
    pass.down_xpFill = kit::Bar(foot, Grow(1, 44), kit::kOrange);
    pass.down_xpTxt = kit::Label(kit::Holder(*pass.down_xpFill), "", Fill(), kit::kLabel.Sized(28).Shadowed());
    pass.down_nextTxt = kit::Label(foot, "", Item(60), kit::kTitle.Sized(46));
    pass.nextSeasonBtn = kit::Button(foot, "NextSeason", Item(360, 84),
                                     {{"NEXT SEASON", "فصل بعد"}, "skip-next", kit::ButtonKind::Secondary},
                                     kit::Call(&Pass::ResetSeason));

    pass.realPrice_txt = AddCrossedOutPrice(foot, Item(130, 44));
    ui::Button& buy =
        kit::Button(foot, "BuyPass", Item(480, 96), {.picture = art::PassPicture()}, Shop_PassHandler::Purchase);
    buy.Owner().Add<Shop_PassHandler>();
    pass.activateButtonTxt = kit::LabelOf(buy);
    // The buy button is made with a picture and no words; its label is the price slot for the
    // pass. The crossed-out label takes the reference price. GooglePayments must therefore exist
    // before this page is built.
    GooglePayments::ins()->prices[GooglePayments::kPass] = pass.activateButtonTxt;
    GooglePayments::ins()->prices[GooglePayments::kPassReference] = pass.realPrice_txt;
}

void BuildWidget(const MenuShell& shell) {
    const ui::Button& tile = shell.AddShortcut("SeasonPass", art::PassPicture(), "", [] { Pass_OpenHelper::Do(true); });
    Object& root = tile.Owner();
    root.Add<Pass_OpenHelper>();
    auto& widget = root.Add<Pass_Holder>();
    RectOf(kit::PictureOf(tile)).place = Fill(12, 4, 12, 62);
    widget.main_seasonName = kit::LabelOf(tile);
    widget.main_xpFill = kit::Bar(root, BottomBand(42, 22, 12), kit::kOrange);
    // Uses the same band as the bar and is added after it, so the text lies on the bar.
    widget.main_xpTxt = kit::Label(root, "", BottomBand(42, 22, 12), kit::kLabel.Sized(17).Shadowed());
    kit::AddBadge(root, AH_Holder::kSeasonRewards);
}

} // namespace

void BuildSeasonPass(const MenuShell& shell) {
    // Comes before everything else: the builders below all write into this component.
    auto& pass = shell.screens.AddChild("PassHandler").Add<Pass>();
    // It also opens from the shop, over which it must lie.
    const auto page = kit::MakePage(
        &shell.screens, "Pass", {"SEASON PASS", "بلیط فصل"}, [] { Pass_OpenHelper::Do(false); }, kit::kViolet,
        kit::Layer::kPage + 10);
    pass.panel = page.root;
    kit::Icon(page.tools, "timer-sand", Item(40, 40), kit::kGold);
    pass.timerTxt = kit::Label(page.tools, "", Item(310), kit::kHeading.Colored(kit::kGold).Left());
    BuildTracks(pass, page.body);
    BuildFoot(pass, page.body);
    BuildWidget(shell);
}

} // namespace ruvo::scenes
