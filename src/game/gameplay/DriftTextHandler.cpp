/*
 * Runs the drift combo. Each Do adds points at the current band's multiplier and renews the grace
 * time; OnFrame ends the combo once that time is up and the last record panel has played out.
 * EndCombo then settles the record, reports to the drift mission if there is one, and clears the
 * points.
 */
#include "game/gameplay/DriftTextHandler.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GP_Drift.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "platform/Prefs.h"

namespace ruvo {

namespace {

struct Band {
    float from; ///< points
    float multiplier;
};
// Must rise from 0: GetCurrentPointsId counts the bands reached, and without a band at 0 it could
// return -1 as an index.
constexpr Band kBands[] = {{0, 1},        {1000, 1.1f},   {2500, 1.2f}, {5000, 1.3f},
                           {10000, 1.5f}, {25000, 1.75f}, {50000, 2},   {100000, 5}};

constexpr float kPointsPerTick = 10;
constexpr float kGraceSeconds = 1.5f;
constexpr const char* kRecordKey = "drift_record";

std::string PointsText(float points) { return CF::Comma(Format("{:.0f}", points)); }

} // namespace

int DriftTextHandler::GetCurrentPointsId() const {
    int id = -1;
    // Adds one for each band reached: 3000 points reach 0, 1000 and 2500, so -1 + 3 = 2, the 1.2
    // band.
    for (const Band& band : kBands) id += currentPoint >= band.from;
    return id;
}

float DriftTextHandler::GetPercent() const { return kBands[GetCurrentPointsId()].multiplier; }

void DriftTextHandler::Do() {
    constexpr float kQuestPoints = 50000;
    constexpr int kDriftQuest = 13;
    // Taken before the points are added, so a tick that crosses a border still counts at the old
    // rate: 995 becomes 1005, and the next tick adds 11.
    const float multiplier = GetPercent();
    SetShown(panel, true);
    resetTime = kGraceSeconds;
    currentPoint += kPointsPerTick * multiplier;
    onDrift = true;

    ui::SetText(driftTxt, PointsText(currentPoint));
    ui::SetText(percentTxt, Format("{}x", multiplier));
    if (percentTxt) percentTxt->color = CF::DriftColor(GetCurrentPointsId());
    // The flag is set only once the points suffice, and EndCombo doesn't clear it, so later combos
    // don't report the quest again.
    if (currentPoint > kQuestPoints && !std::exchange(achived_, true)) DH::ins()->SetDailyQuest(kDriftQuest, 1);
}

void DriftTextHandler::OnFrame() {
    constexpr float kIdleState = 0.1f; // seconds; a longer state is the last combo's farewell
    if (!onDrift) return;
    if (resetTime > 0) {
        resetTime -= Time::Delta();
    } else if (!recordPanelAnim || recordPanelAnim->Length() <= kIdleState) {
        EndCombo();
    }
}

void DriftTextHandler::EndCombo() {
    // Compared before the new value is stored; equalling the record is not a new one.
    const bool record = GetCurrentPoint() > platform::Prefs::GetInt(kRecordKey);
    if (record) platform::Prefs::SetInt(kRecordKey, GetCurrentPoint());
    ui::SetText(recordTitleTxt, record ? LH::DC("New Record!", "رکورد جدید") : "");
    if (auto* mission = GP_Drift::ins()) mission->GetPoint(GetCurrentPoint());

    // Hidden first so that a panel still showing from the last combo starts over.
    SetShown(recordPanel, false);
    SetShown(recordPanel, true);
    ui::SetText(recortDriftTxt, PointsText(currentPoint));
    SetShown(panel, false);
    // Cleared last, since the record, the mission and the text above all read it.
    currentPoint = 0;
    onDrift = false;
}

} // namespace ruvo
