/*
 * Arms each kind of mission and judges it from the events that reach it. Initialize sets the
 * targets and clears the counters, and onRace opens the rule; most events are ignored while it is
 * false. Finish closes the rule before it reports, so a late checkpoint or point cannot report a
 * second result. The two chain missions share CheckpointChain, which accepts checkpoints only in
 * order.
 */
#include "game/gameplay/ChangeDriftMode.h"
#include "game/gameplay/Checkpoint.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_Drift.h"
#include "game/gameplay/GP_Explosion.h"
#include "game/gameplay/GP_MultyPoints.h"
#include "game/gameplay/GP_MultySpeed.h"
#include "game/gameplay/GP_NoDamage.h"
#include "game/gameplay/GP_Park.h"
#include "game/gameplay/GP_Soccer.h"
#include "game/gameplay/GP_Speed.h"
#include "game/gameplay/GP_Survival.h"
#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {

namespace {

void SetDamageBudget(int budget) {
    if (auto* car = SpawnCar::PlayerController()) car->SetDamage(budget);
}

} // namespace

void GP_NoDamage::Initialize(int budget) {
    SetDamageBudget(budget);
    onRace = true;
}

void GP_Park::Initialize(int budget) {
    SetDamageBudget(budget);
    onRace = true;
}

void GP_Survival::Initialize(int budget) {
    SetDamageBudget(budget);
    onRace = true;
}

void GP_Speed::Initialize(int target) {
    onRace = true;
    speed = target;
    reachedSpeed = 0;
}

void GP_Speed::Checkpoint() {
    if (!onRace) return;
    // The fraction is cut off before the comparison, so 99.9 against a target of 100 counts as 99
    // and fails.
    reachedSpeed = static_cast<int>(SpawnCar::PlayerController()->currentSpeed);
    GP::ins()->ReachedSpeed(reachedSpeed);
    Finish(reachedSpeed >= speed);
}

void CheckpointChain::BeginChain(const ObjectList& chain) {
    checkpoints = chain;
    // Minus one means that none is passed yet, which makes id 0 the first that Pass accepts.
    curPoint = -1;
    for (int i = 0; i < Count(chain); ++i) Checkpoint::Show(chain[i], i == 0);
}

// With curPoint at 1 only id 2 is accepted. A repeated or skipped checkpoint returns false and
// changes nothing.
bool CheckpointChain::Pass(int id) {
    if (id != curPoint + 1) return false;
    curPoint = id;
    return true;
}

// Expects Pass to have moved curPoint already: it hides the point just passed and shows the next.
void CheckpointChain::CPs() const {
    Checkpoint::Show(At(checkpoints, curPoint), false);
    Checkpoint::Show(At(checkpoints, curPoint + 1), true);
}

void GP_MultyPoints::Initialize(const ObjectList& chain) {
    BeginChain(chain);
    onRace = true;
}

void GP_MultyPoints::Checkpoint(int id) {
    // onRace is tested first because Pass advances the chain as a side effect.
    if (!onRace || !Pass(id)) return;
    GP::ins()->AddTime();
    ChainComplete() ? EndRace() : CPs();
}

void GP_MultySpeed::Initialize(const ObjectList& chain) {
    BeginChain(chain);
    TotalSpeed = 0;
    onRace = true;
}

void GP_MultySpeed::Checkpoint(int id) {
    constexpr int kPerTrap = 100;
    if (!onRace || !Pass(id)) return;
    // Each trap adds the same 100 whatever the car's speed, and the running total is passed on:
    // 300 after the third.
    TotalSpeed += kPerTrap;
    GP::ins()->AddSpeed(TotalSpeed);
    ChainComplete() ? EndRace() : CPs();
}

void GP_Explosion::Initialize(int target) {
    onRace = true;
    points = target;
    reachedPoints = 0;
    SetShown(Checkpoints, true);
}

void GP_Explosion::GetPoint(int gained) {
    if (!onRace) return;
    reachedPoints += gained;
    GP::ins()->ReachedPoints(reachedPoints);
    if (reachedPoints >= points) End();
}

// The total decides the result, so an End that comes before the target is reached reports a
// failure.
void GP_Explosion::End() {
    SetShown(Checkpoints, false);
    Finish(reachedPoints >= points);
}

void GP_Explosion::Failed() {
    SetShown(Checkpoints, false);
    Finish(false);
}

void GP_Drift::Initialize(int target) {
    onRace = true;
    points = target;
    reachedPoints = 0;
    if (auto* toggle = ChangeDriftMode::ins()) toggle->Do(true);
}

void GP_Drift::GetPoint(int gained) {
    if (!onRace) return;
    reachedPoints += gained;
    GP::ins()->ReachedPoints(reachedPoints);
    if (reachedPoints >= points) End();
}

void GP_Soccer::Initialize() {
    onRace = true;
    t1_points = t2_points = 0;
}

void GP_Soccer::GetPoint(bool t1) {
    if (!onRace) return;
    ++(t1 ? t1_points : t2_points);
    GP::ins()->SoccerPoints(t1);
}

// A tie counts as a success with onTie set: 2-2 ends as a tie, 3-2 as a win and 1-2 as a failure.
void GP_Soccer::EndTime() { t1_points >= t2_points ? End(t1_points == t2_points) : Failed(); }

void GP_Soccer::End(bool tie) {
    // Set before Finish, which reports at once, so that the tie is already known by then.
    onTie = tie;
    Finish(true);
}

} // namespace ruvo
