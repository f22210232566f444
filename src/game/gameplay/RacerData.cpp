/*
 * Turns checkpoint touches and the car's position into one number for ranking. `PassCheckpoint`
 * moves `currentId` on, reaching checkpoint 0 raises the lap, and `OnFrame` refreshes the fraction
 * covered in between. `Initialize` copies the route from `PosHandler`, so `allPos` must be filled
 * before it; with an empty route, touches and frames change nothing.
 */
#include "game/gameplay/RacerData.h"

#include "engine/core/Format.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_Race.h"
#include "game/gameplay/PosHandler.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/world/CarsCanvas.h"

namespace ruvo {

void RacerData::OnCreate() {
    if (isPlayer) SetShown(miniMapIcon, false);
}

void RacerData::Initialize(Object* cameraTransform) {
    cpAllPos = PosHandler::ins()->allPos;
    if (canvas && !isPlayer) canvas->Initialize(cameraTransform, &Owner(), true, Owner().Get<Kovra_CarControllerV3>());
}

void RacerData::ResetData() {
    canPoints = finishRace = false;
    lapRot = 0;
    // Zero, because `SetCurrentId(0)` below adds one: the car starts on lap 1.
    curLap = 0;
    curPos = 1;
    SetCurrentId(0);
}

void RacerData::PassCheckpoint(int id) {
    if (cpAllPos.empty()) return;
    // Skipped checkpoints don't count: with five of them, a car at 1 has to touch 2 next. From 4,
    // the last, a touch of 0 is accepted and opens the next lap.
    if (id == currentId + 1 || currentId == Count(cpAllPos) - 1) SetCurrentId(id);
    if (id == 0) canPoints = true;
}

void RacerData::SetCurrentId(int id) {
    currentId = id;
    if (id == 0) SetCurLap(curLap + 1);
}

void RacerData::SetCurLap(int lap) {
    curLap = lap;
    if (isPlayer) GP::ins()->LapTxtHandler(lap);
    // A race of 3 laps is finished when lap 4 begins.
    if (lap > GP_Race::ins()->totalLap) finishRace = true;
}

void RacerData::SetCurPos(int place) {
    curPos = place;
    if (canvas && !isPlayer) canvas->SetNumber(Format("{}", place));
}

float RacerData::GetDistance() const {
    constexpr int kPerCheckpoint = 100, kPerLap = 10000;
    // Lap 2, checkpoint 5 and half a segment give 20000 + 500 + 0.5. A lap outweighs the
    // checkpoints as long as ids stay below 100.
    return lapRot + static_cast<float>(kPerCheckpoint * currentId) + static_cast<float>(kPerLap * curLap);
}

void RacerData::OnFrame() {
    if (!canPoints || cpAllPos.empty() || !GP::OnRaceMode() || GP::CountingDown()) return;
    lapRot = GetFractionOfPathCovered(Owner().Position(), LastNode(), NextNode());
}

float RacerData::GetFractionOfPathCovered(Vec3 position, Vec3 lastNode, Vec3 nextNode) {
    const Vec3 segment = nextNode - lastNode;
    // Projects the car onto the segment, so sideways offset is ignored: 4 m along a 10 m segment
    // gives 40 / 100 = 0.4. Two nodes at one place give 0 instead of a division by zero.
    return LengthSquared(segment) > 0 ? Dot(position - lastNode, segment) / LengthSquared(segment) : 0;
}

Vec3 RacerData::LastNode() const { return cpAllPos[Min(currentId, Count(cpAllPos) - 1)]; }

Vec3 RacerData::NextNode() const { return At(cpAllPos, currentId + 1, cpAllPos.front()); }

void RacerData::ResetToWay() {
    constexpr float kLift = 0.5f, kSideStep = 3; // metres
    constexpr float kSetBack = 0.1f;             // of a segment
    Object& car = Owner();
    if (auto* body = car.Get<Rigidbody>()) body->Stop();

    const auto* controller = car.Get<Kovra_CarControllerV3>();
    const bool onRoute = GP::OnRaceMode() && !cpAllPos.empty();
    if (!onRoute || isPlayer || (controller && controller->isCop)) {
        const Vec3 heading = onRoute ? NextNode() - car.Position() : car.Forward();
        return car.SetPose(car.Position() + kUp * kLift, Quat::Facing(Flat(heading)));
    }
    // Progress 0.35 becomes 0.25, while 0.05 stops at 0, so the car never lands behind its last
    // checkpoint.
    lapRot = Clamp01(lapRot - kSetBack);
    const Vec3 point = GetRevivePos(Lerp(LastNode(), NextNode(), lapRot));
    const Quat facing = Quat::Facing(Flat(NextNode() - LastNode()));
    car.SetPose(point + facing * kRight * kSideStep, facing);
}

Vec3 RacerData::GetRevivePos(Vec3 point) const {
    constexpr float kAbove = 4, kReach = 100; // metres
    const auto ground = Physics::Raycast(point + kUp * kAbove, -kUp, kReach, groundLayer, &Owner());
    return ground ? ground->point : Owner().Position();
}

} // namespace ruvo
