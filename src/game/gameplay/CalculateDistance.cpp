/*
 * Measures the car's path frame by frame and turns it into kilometres in fixed steps, held in
 * `totalDistance` until Save hands them over. Initialize must name the car first.
 */
#include "game/gameplay/CalculateDistance.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "game/playerdata/DH.h"

namespace ruvo {

void CalculateDistance::Initialize(Object* car) {
    origin_ = car;
    lastDistance_ = car->Position();
    ui::SetText(distanceTxt, CurrentDistance());
}

std::string CalculateDistance::CurrentDistance() const {
    return Format("{:.2f}", DH::ins()->playerData.km + totalDistance);
}

void CalculateDistance::OnAfterFrame() {
    constexpr double kStepMetres = 15;
    constexpr float kStepKm = 0.01f;
    if (!origin_) return;
    curDistance += Distance(origin_->Position(), std::exchange(lastDistance_, origin_->Position()));
    if (curDistance < kStepMetres) return;

    curDistance = 0;
    // 15 metres of path count as 0.01 km, or 0.02 with the doubling.
    totalDistance += DH::ins()->playerData.vip.doubleKM ? 2 * kStepKm : kStepKm;
    ui::SetText(distanceTxt, CurrentDistance());
}

void CalculateDistance::Save() {
    constexpr int kDistanceQuest = 5;
    // Emptied as it is read, so a pause followed by quitting doesn't add the same distance twice.
    const double km = std::exchange(totalDistance, 0);
    DH::ins()->AddKM(km);
    DH::ins()->SetDailyQuest(kDistanceQuest, km);
}

} // namespace ruvo
