/*
 * Builds the readouts of a running mission, the soccer score and the drift displays.
 * BuildMissionReadouts makes a column of hidden plates from a table and files their references in
 * GP by HudLine, then passes the clock and the place on to their animator and PosHandler.
 * BuildDriftCombo is independent of that and serves DriftTextHandler, with one panel for the
 * running drift and another for its result.
 */
#include "art/pictures/Pictures.h"
#include "game/gameplay/DriftTextHandler.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/PosHandler.h"
#include "scenes/hud/Hud.h"

namespace ruvo::scenes {

namespace {

struct Readout {
    GP::HudLine line;
    const char* icon;
    Color color;
    kit::Words caption;
};

void AddReadout(Object& column, GP& gp, const Readout& readout) {
    // The place stands out from the others: its plate is 104 high instead of 76 and its text 62
    // instead of 38.
    const bool large = readout.line == GP::kHudPlace;
    Object& plate = kit::Hidden(kit::Shape(column, Item(0, large ? 104 : 76), kit::kHudGlass).Owner());
    kit::Icon(plate, readout.icon, Left(16, 0, 44, 44), readout.color);
    kit::Label(plate, readout.caption, TopRight(20, 6, 200, 24), kit::kCaption.Sized(18).Right());
    // Written by index, so both vectors must already have kHudLineCount entries.
    gp.onRaceDetails[readout.line] = plate;
    gp.onRaceTxts[readout.line] =
        kit::Label(plate, "", Fill(66, 26, 20, 4), kit::kHeading.Sized(large ? 62 : 38).Right());
}

/// "0" is calm; "1" throbs red for the last seconds.
Animator& AddClockStates(ui::Text& clock) {
    // alarm runs from 0 to 1. The colour goes twice as fast as the size: at 0.5 it is already
    // fully kBad, while the scale is 1.06 on its way to 1.12.
    const auto pose = [&clock](float alarm) {
        clock.color = Lerp(kit::kText, kit::kBad, 2 * alarm);
        RectOf(clock).scale = 1 + 0.12f * alarm;
    };
    // State "0" sets the pose for alarm 0, without which the clock would stay red and enlarged
    // after the alarm. State "1" passes 1 - t, so each half second starts at the peak and dies
    // down. pose is copied into both functions because the local one ends with this call.
    return kit::AnimatorOf(clock.Owner())
        .AddState("0", 0.01f, [pose](float) { pose(0); })
        .AddLoop("1", 0.5f, [pose](float t) { pose(1 - t); });
}

void AddSoccerScore(Object& hud, GP& gp) {
    Object& board = kit::Hidden(kit::Shape(hud, Top(0, 30, 480, 100), kit::kHudGlass).Owner());
    // The return type is spelled out because a lambda would otherwise drop the reference and
    // return a copy of the text.
    const auto score = [&board](const Place& place, Color side) -> ui::Text& {
        return kit::Label(kit::Shape(board, place, kit::Washed(side)).Owner(), "0", Fill(), kit::kTitle);
    };
    gp.soccerPanel = board;
    gp.SP_playerScoreTxt = score(Left(8, 0, 120, 84), kit::kInfo);
    gp.SP_opponentScoreTxt = score(Right(8, 0, 120, 84), kit::kBad);
    gp.SP_soccerTimer = kit::Label(board, "", Center(0, 0, 200, 80), kit::kTitle.Sized(48));
}

} // namespace

void BuildMissionReadouts(const HudShell& shell) {
    // The order here is the order in the column, from the top. The slot in GP comes from the line
    // field, so rows can be moved without touching other code.
    const Readout readouts[] = {
        {GP::kHudPlace, "trophy", kit::kAccent, {"POSITION", "رتبه"}},
        {GP::kHudLap, "flag-checkered", kit::kText, {"LAP", "دور"}},
        {GP::kHudClock, "timer", kit::kText, {"TIME", "زمان"}},
        {GP::kHudTargetSpeed, "target", kit::kAccent, {"TARGET", "هدف"}},
        {GP::kHudSpeed, "speedometer", kit::kText, {"MEASURED", "سرعت ثبت شده"}},
        {GP::kHudDamage, "heart-pulse", kit::kGood, {"ARMOUR", "سلامت"}},
        {GP::kHudReward, "cash-multiple", kit::kGold, {"REWARD", "جایزه"}},
        {GP::kHudTargetPoints, "target", kit::kAccent, {"TARGET", "هدف"}},
        {GP::kHudPoints, "star", kit::kGold, {"POINTS", "امتیاز"}},
    };
    GP& gp = shell.gp;
    // Must come before the loop, as AddReadout assigns to slots and does not append.
    gp.onRaceDetails.resize(GP::kHudLineCount);
    gp.onRaceTxts.resize(GP::kHudLineCount);
    Object& column = kit::Column(shell.hud, TopRight(30, 140, 304, kFit), 10);
    column.name = "MissionReadouts";
    for (const Readout& readout : readouts) AddReadout(column, gp, readout);
    // Needs the clock's text, so it has to follow the loop. The same holds for the place below,
    // whose one text is shared by GP and PosHandler; PosHandler must exist by then.
    gp.timerAnim = AddClockStates(*gp.onRaceTxts[GP::kHudClock]);
    PosHandler::ins()->playerPositionTxt = gp.onRaceTxts[GP::kHudPlace];
    AddSoccerScore(shell.hud, gp);
}

void BuildDriftCombo(const HudShell& shell) {
    auto& drift = shell.screens.Add<DriftTextHandler>();
    Object& combo = kit::Hidden(kit::Group(shell.hud, "DriftCombo", Top(0, 150, 520, 130)));
    kit::Shape(combo, Fill(-50), SoftShade(100));
    kit::Label(combo, {"DRIFT", "دریفت"}, Top(0, 0, 300, 36), kit::kLabel.Sized(28).Colored(kit::kAccent).Shadowed());
    drift.panel = combo;
    drift.driftTxt = kit::Label(combo, "", Top(0, 34, 280, 84), kit::kTitle.Sized(76).Shadowed());
    drift.percentTxt = kit::Label(combo, "", TopRight(0, 56, 116, 56), kit::kHeading.Left().Shadowed());

    Object& record = kit::Hidden(kit::Group(shell.hud, "DriftResult", Top(0, 280, 520, 130)));
    kit::Shape(record, Fill(20, -40, 20, -20), SoftShade(90));
    drift.recordPanel = record;
    drift.recortDriftTxt = kit::Label(record, "", TopBand(0, 70), kit::kTitle.Colored(kit::kGold).Shadowed());
    drift.recordTitleTxt = kit::Label(record, "", TopBand(70, 50), kit::kHeading.Shadowed());
    // t covers 1.6 seconds. The panel grows to full size in the first sixth, about 0.27 s, drifts
    // by -60 * t * t, so -15 at half time, and fades during the last quarter, from 1.2 s on.
    const auto floatAway = [&rect = RectOf(record)](float t) {
        rect.scale = EaseBack(Clamp01(6 * t));
        rect.offset.y = -60 * t * t;
        rect.alpha = 1 - SmoothStep(0.75f, 1, t);
    };
    // "show" leads into "idle", which ignores its own time and holds the final pose with alpha 0,
    // so the result stays invisible after it has faded.
    drift.recordPanelAnim =
        kit::AnimatorOf(record).AddState("show", 1.6f, floatAway, "idle").AddState("idle", 0.05f, [floatAway](float) {
            floatAway(1);
        });
    drift.recordPanelAnim->defaultState = "show";
}

} // namespace ruvo::scenes
