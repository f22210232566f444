/*
 * Drives the mechanic frame by frame from his distance to `goal_`: near it he works until a random
 * time is up, farther off he turns and walks. `Work` ends by choosing the next spot, and the
 * distance to that starts the walk. An open match panel halts all this, so the pose from
 * `SetLeague` stays.
 */
#include "game/menu/CharacterControll.h"

#include "engine/core/ClipAnimation.h"
#include "engine/core/Time.h"
#include "game/menu/MatchPanels.h"
#include "game/playerdata/CF.h"

namespace ruvo {
namespace {

constexpr float kArrived = 0.3f;    ///< metres from the spot
constexpr float kFacingGoal = 0.9f; ///< cosine of the angle within which he sets off

} // namespace

void CharacterControll::OnStart() {
    workTimerGoal_ = static_cast<float>(CF::GetRandomValue(work_min, work_max));
    PickSpot();
}

void CharacterControll::OnFrame() {
    if (!goal_ || MatchPanelIsOpen()) return;
    const float distance = Distance(Owner().Position(), goal_->Position());
    if (distance <= kArrived) Work();

    // The work may just have ended and set a new goal.
    const Vec3 toGoal = goal_->Position() - Owner().Position();
    // `distance` was measured before `Work`, so in the frame that picks a new spot he does not
    // walk yet.
    if (distance >= kArrived) Walk(toGoal);
    const Quat wanted = distance < kArrived ? goal_->Rotation() : Quat::Facing(Flat(toGoal));
    Owner().SetRotation(Slerp(Owner().Rotation(), wanted, rotationSpeed * Time::Delta()));
}

void CharacterControll::Work() {
    workTimer_ += Time::Delta();
    ForceAnim("Working");
    if (workTimer_ < workTimerGoal_) return;
    PickSpot();
    workTimerGoal_ = static_cast<float>(CF::GetRandomValue(work_min, work_max));
    workTimer_ = 0;
}

void CharacterControll::Walk(Vec3 toGoal) {
    // 0.9 is an angle of about 26 degrees. Outside it he turns on the spot; inside it he steps
    // along his own forward direction, so his path bends while the turn finishes.
    const bool facing = Dot(Normalized(toGoal), Owner().Forward()) >= kFacingGoal;
    ForceAnim(facing ? "walk" : "idle");
    if (facing) Owner().SetPosition(Owner().Position() + Owner().Forward() * (positionSpeed * Time::Delta()));
}

// The current spot is not excluded; if drawn again, he works there for another round.
void CharacterControll::PickSpot() { SetPath(CF::GetRandomValue(0, Count(paths) - 1)); }

void CharacterControll::SetPath(int id) {
    // A bad index keeps the old goal. With no spots at all `goal_` stays null and `OnFrame` does
    // nothing.
    if (InRange(paths, id)) goal_ = paths[id];
}

void CharacterControll::SetLeague() {
    Owner().SetPose(leaguePos->Position(), Quat::Facing(Flat(leagueRot->Position() - leaguePos->Position())));
    ForceAnim("idle");
}

void CharacterControll::ForceAnim(std::string_view name) {
    if (anim) anim->CrossFade(name);
}

} // namespace ruvo
