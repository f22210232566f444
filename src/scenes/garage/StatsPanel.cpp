/*
 * Builds the panel with the viewed car's name, class, stars and stat bars, and hands its widgets
 * to StatsHandler to fill in. The handler plays named states on two animators, one for the panel
 * and one for the arrow in its head. A panel state merely sets a goal in Folding, which then moves
 * height, opacity and offset towards it frame by frame. A state that arrives halfway through a
 * move therefore carries on from where the panel is.
 */
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "game/menu/StatsHandler.h"
#include "game/menu/TuningHadler.h"
#include "scenes/garage/GarageKit.h"
#include "scenes/garage/GarageScreens.h"

namespace ruvo::scenes {
namespace {

using namespace garage;

constexpr float kWidth = 430, kPadding = 24;
constexpr float kHeadHeight = 116, kRowHeight = 66;
// With six stats this is 116 + 6 * 66 + 14 = 526 units, the last 14 being the space below the
// bottom row.
constexpr float kOpenHeight = kHeadHeight + kStatCount * kRowHeight + 14;

/// Eases the panel towards the layout that its animator last asked for.
class Folding final : public Component {
public:
    struct Layout {
        // The defaults describe the open, visible panel without bonuses, so a state has to name
        // just what differs from that.
        float open = 1, shown = 1, bonuses = 0;
    };

    Layout goal;
    Ref<ui::Rect> rows;
    std::vector<Ref<ui::Rect>> bonuses;

    void OnFrame() override {
        // Each value needs 0.2 seconds of real time from 0 to 1 and stops exactly at its goal.
        const float step = 5 * Time::RealDelta();
        now_ = {MoveTowards(now_.open, goal.open, step), MoveTowards(now_.shown, goal.shown, step),
                MoveTowards(now_.bonuses, goal.bonuses, step)};
        ui::Rect& panel = RectOf(*this);
        panel.place.size.y = Lerp(kHeadHeight, kOpenHeight, EaseInOut(now_.open));
        panel.alpha = now_.shown;
        // A hidden panel stands 80 units to the right; halfway there it is at 40 and half
        // transparent.
        panel.offset.x = 80 * (1 - now_.shown);
        rows->alpha = now_.open;
        for (ui::Rect* bonus : bonuses) bonus->alpha = now_.bonuses;
    }

private:
    Layout now_;
};

void AddHead(Object& panel, StatsHandler& stats) {
    Object& badge = kit::Shape(panel, TopLeft(kPadding - 4, 20, 76, 76),
                               {.color = kit::kInk, .radius = 16, .border = 2, .borderColor = kit::kHairline})
                        .Owner();
    stats.carClassTxt = kit::Label(badge, "", Fill(), kit::kTitle);
    stats.carNameTxt =
        kit::Label(panel, "", TopLeft(112, 16, kWidth - 184, 46), kit::kHeading.Sized(34).Left().Plain());
    stats.stars = AddStars(panel, TopLeft(110, 64, 170, 32), 32);

    Object& fold = kit::Group(panel, "StatsSwitch", TopRight(0, 0, 76, kHeadHeight));
    stats.transBtn = kit::MakePressable(fold, [&stats] { stats.OpenPanel(""); });
    Object& arrow = kit::Icon(fold, "chevron-up", Center(0, 0, 48, 48), kit::kMuted).Owner();
    // The action refers to the arrow's rect itself and copies the angle, so it outlives both
    // `turn` and this function.
    const auto turn = [&rect = RectOf(arrow)](float degrees) {
        return [&rect, degrees](float) { rect.rotation = degrees; };
    };
    stats.anim[1] = kit::AnimatorOf(arrow).AddState("1", 0, turn(0)).AddState("2", 0, turn(180));
}

/// Returns the rect of its star bonus.
ui::Rect& AddRow(Object& rows, int stat, StatsHandler::Row& row) {
    Object& line = kit::Group(rows, "Stat", TopBand(stat * kRowHeight, kRowHeight, kPadding));
    Object& words = kit::Row(line, TopBand(0, 38), 8, ui::Align::Start);
    const auto name = TuningHadler::NameOf(stat);
    kit::Icon(words, StatIcon(stat), Item(28, 28), kit::kMuted);
    kit::Label(words, {ToUpper(name.en), name.fa}, Grow(), kit::kCaption.Sized(22).Left());
    row.starBonus = kit::Amount(words, art::StarPicture(), "", Item(kFit), kit::kLabel.Sized(19).Colored(kit::kGold));
    row.gain = kit::Label(words, "", Item(kFit), kit::kHeading.Sized(24).Colored(kit::kAccent));
    row.value = kit::Label(words, "", Item(kFit), kit::kHeading.Sized(28));

    row.maximum = kit::Bar(line, TopBand(41, 12));
    row.maximum->SetLook({.color = kWhite.WithAlpha(0.22f), .radius = ui::kRound});
    Object& track = kit::Holder(*row.maximum);
    // The preview is added before the current value and so lies beneath it: the accent colour
    // shows only where the preview reaches further.
    row.preview = kit::Shape(track, Fill(), {.color = kit::kAccent, .radius = ui::kRound});
    row.current = kit::Shape(
        track, Fill(), {.color = kit::kInfo, .gradient = Color::Hex(0x7FF3FF), .sideways = true, .radius = ui::kRound});
    // The holder contains both the star and its number, so one alpha fades them together.
    return RectOf(kit::Holder(*row.starBonus));
}

} // namespace

void BuildStatsPanel(const MenuShell& shell) {
    auto& stats = shell.screens.AddChild("Stats").Add<StatsHandler>();
    Object& panel = kit::Panel(shell.common, "StatsPanel", TopRight(kit::kMargin, kTop, kWidth, kOpenHeight));
    AddHead(panel, stats);

    auto& folding = panel.Add<Folding>();
    Object& rows = kit::Group(panel, "Rows", Fill(0, kHeadHeight, 0, 0));
    folding.rows = RectOf(rows);
    // The rows begin below the head, so a folded panel leaves them no height. Without clipping
    // they would hang out below it while it folds.
    folding.rows->clips = true;
    for (int stat = 0; stat < kStatCount; ++stat) folding.bonuses.emplace_back(AddRow(rows, stat, stats.rows[stat]));

    // Each state is a complete goal, not a change to the last one. "isTuning:on" therefore also
    // unfolds and shows the panel, and "4" hides it in its unfolded form.
    const std::pair<const char*, Folding::Layout> kStates[] = {
        {"1", {}}, {"2", {.open = 0}}, {"4", {.shown = 0}}, {"isTuning:on", {.bonuses = 1}}, {"isTuning:off", {}}};
    stats.anim[0] = kit::AnimatorOf(panel);
    for (const auto& [name, layout] : kStates) {
        // The layout is copied into the lambda because the table is local to this function.
        stats.anim[0]->AddState(name, 0, [&folding, goal = layout](float) { folding.goal = goal; });
    }
}

} // namespace ruvo::scenes
