/*
 * Fills the garage's stat rows, stars and class label for the viewed car, and runs the layout of
 * the stats panel. `SetData` refreshes the values and starts a short glide for each bar, while
 * `UpdateChecker` lays a preview of one upgrade over them. The two `OpenPanel` overloads share
 * `status`: the one without a name enters the tuning layout, and the one with a name leaves it or
 * folds and unfolds the panel.
 */
#include "game/menu/StatsHandler.h"

#include "engine/core/Format.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/CarList.h"
#include "game/menu/GarageWidgets.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/SFXHandler.h"

namespace ruvo {
namespace {

// Ties a stat to its tables through member pointers, so one routine serves all the rows. The table
// below must keep the order of `Stat`, which is cast to its index.
struct Scale {
    PerCar<float> GameData::*maximum;
    PerCar<float> GameData::*step;
    float ceiling;
    bool falls; ///< a smaller value is better, so the bar counts down from the ceiling

    // A speed of 250 fills 250 / 500 = 0.5, and a shift time of 100 fills (400 - 100) / 400 =
    // 0.75.
    float Fill(float value) const { return (falls ? ceiling - value : value) / ceiling; }
};

/// By `Stat`.
constexpr Scale kScales[kStatCount] = {
    {&GameData::max_speed, &GameData::up_speed, 500, false},
    {&GameData::max_engine, &GameData::up_engine, 10000, false},
    {&GameData::max_brake, &GameData::up_brake, 200, false},
    {&GameData::max_shiftTime, &GameData::up_shiftTime, 400, true},
    {&GameData::max_nitro, &GameData::up_nitro, 750, true},
    {&GameData::max_wheels, &GameData::up_wheels, 500, false},
};

/// The nitro stat is a consumption; what is left of this is shown as its strength.
constexpr float kNitroScale = 1000;
constexpr int kTopClass = 4;

/// Only the shift time is shown as getting smaller.
std::string Improvement(Stat stat, float amount) {
    // A negative amount gets no prefix because its own minus is printed.
    return Format("{}{}", amount < 0 ? "" : stat == Stat::shiftTime ? "-" : "+", RoundToInt(amount));
}

} // namespace

void StatsHandler::SetData() {
    ResetData();
    for (int id = 0; id < kStatCount; ++id) SetStatData(static_cast<Stat>(id), false);
    SetStarsData();
    ui::SetText(carNameTxt, DH::ins()->GetCurCarName());
    ClassColorHandler();
}

void StatsHandler::SetData(int id, bool onUp) {
    // An id outside the rows still refreshes the stars.
    if (InRange(rows, id)) SetStatData(static_cast<Stat>(id), onUp);
    SetStarsData();
}

void StatsHandler::SetStatData(Stat stat, bool onUp) {
    const DH& dh = *DH::ins();
    const Row& row = rows[static_cast<int>(stat)];
    const Scale& scale = kScales[static_cast<int>(stat)];
    // The bars glide from the car of `lastBtn` to the one in view. Without a car list both are the
    // same car and the bars stay put.
    const int car = dh.ViewedCar(), before = CarList::ins() ? CarList::ins()->lastBtn : car;
    const float value = dh.CurrentStat(stat, car);
    const PerCar<float>& maximum = dh.gameData.*scale.maximum;
    StartRoutine(MoveBar(row.current, scale.Fill(dh.CurrentStat(stat, before)), scale.Fill(value), onUp));
    StartRoutine(MoveBar(row.maximum, scale.Fill(maximum[before]), scale.Fill(maximum[car]), onUp));
    // Nitro is turned round for the number too: a consumption of 400 reads 600, while its bar
    // fills (750 - 400) / 750, about 0.47.
    ui::SetText(row.value, std::to_string(RoundToInt(stat == Stat::nitro ? kNitroScale - value : value)));
}

Routine StatsHandler::MoveBar(Ref<ui::Image> bar, float from, float to, bool atOnce) {
    constexpr int kSteps = 5;
    // A glide from 0 to 1 passes 0.2, 0.4, 0.6 and 0.8. The loop stops short of the end, so the
    // line after it always lands exactly on the target, and is the only step when `atOnce` is set.
    for (int step = 1; step < kSteps && !atOnce; ++step) {
        bar->SetFill(Lerp(from, to, static_cast<float>(step) / kSteps));
        co_await Seconds(0.01f);
    }
    bar->SetFill(to);
}

void StatsHandler::ResetData() {
    for (const Row& row : rows) {
        row.preview->SetFill(0);
        row.gain->text.clear();
    }
}

void StatsHandler::UpdateChecker(int id) {
    // Clearing every row first leaves at most one preview, and none when the stat is already at
    // its highest level.
    ResetData();
    const DH& dh = *DH::ins();
    const int car = dh.ViewedCar();
    const auto stat = static_cast<Stat>(id);
    // The range check must stand first, because the id then serves as an index.
    if (!InRange(rows, id) || dh.Car(car).stats[stat] >= kMaxTuningLevel) return;
    rows[id].gain->text = Improvement(stat, (dh.gameData.*kScales[id].step)[car]);
    // The preview is the fill at the next level, on the same scale as the current bar.
    rows[id].preview->SetFill(kScales[id].Fill(dh.StatAtLevel(stat, car, dh.Car(car).stats[stat] + 1)));
}

void StatsHandler::SetStarsData() {
    const int count = DH::ins()->GetCurrentStars();
    ShowFirst(stars, count);
    if (auto* garage = CarList::ins()) garage->StarsHandler(count);
    StarStats();
}

void StatsHandler::StarStats() {
    for (int id = 0; id < kStatCount; ++id) {
        const auto stat = static_cast<Stat>(id);
        ui::SetText(rows[id].starBonus, Improvement(stat, DH::ins()->StarBonus(stat)));
    }
}

void StatsHandler::ClassColorHandler() {
    constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};
    const DH& dh = *DH::ins();
    const int number = dh.GetCarClassTypeNumber(dh.ViewedCar());
    carClassTxt->text = dh.GetCarClassType();
    carClassTxt->color = number == kTopClass ? kWhite : CF::RarityColor(number, 1);
    // Corner colours left from a top-class car would otherwise stay on the next car's label.
    carClassTxt->corners.reset();
    if (number == kTopClass) SetClassColor(kRed, kBlue, kRed, kBlue);
}

void StatsHandler::SetClassColor(Color topLeft, Color topRight, Color bottomLeft, Color bottomRight) {
    carClassTxt->corners = {topLeft, topRight, bottomLeft, bottomRight};
}

void StatsHandler::OpenPanel(std::string_view animName) {
    // This state plays on the first animator alone and leaves `status` as it was, tuning included.
    if (animName == "4") return PlayState(anim[0], animName);
    // Any other name only ends the tuning layout: the panel returns to open, and the requested
    // state itself is not played.
    if (status == kTuning) {
        status = kOpen;
        anim[0]->SetBool("isTuning", false);
        PlayState(anim[1], "1");
        transBtn->interactable = true;
        return;
    }
    // "1" opens and "2" folds; an empty name toggles. From open it gives folded and plays "2", and
    // from folded it gives open and plays "1".
    status = animName == "2" || (animName != "1" && status == kOpen) ? kFolded : kOpen;
    if (animName.empty()) animName = status == kFolded ? "2" : "1";
    // Asking for the status already reached replays the animation but makes no sound.
    if (status != lastStatus) SFXHandler::Buttons(animName == "1" ? Sfx::kStatsOpen : Sfx::kStatsClose);
    for (Animator* animator : anim) PlayState(animator, animName);
    lastStatus = status;
}

void StatsHandler::OpenPanel() {
    status = kTuning;
    anim[0]->SetBool("isTuning", true);
    PlayState(anim[1], "2");
    // The button stays off until the call by name that ends tuning switches it on again.
    transBtn->interactable = false;
}

} // namespace ruvo
