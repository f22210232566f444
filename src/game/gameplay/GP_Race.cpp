/*
 * Runs a lap race by accepting checkpoints strictly in order, counting laps at checkpoint 0 and
 * judging the player's place after the last lap.
 */
#include "game/gameplay/GP_Race.h"

#include "game/gameplay/Checkpoint.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/NavigationArrow.h"
#include "game/gameplay/SpawnCar.h"

namespace ruvo {

void GP_Race::Initialize(const ObjectList& route, int laps) {
    curPoint = 0;
    CurLap = -1;
    checkpoints = route;
    totalLap = laps;
    for (int i = 0; i < Count(route); ++i) Checkpoint::Show(route[i], i == 0);
    onRace = true;
}

bool GP_Race::Checkpoint(int id) {
    if (!onRace || id != curPoint) return false;
    if (id == 0) Lap();

    // With four checkpoints, passing 2 makes 3 the next and 0 the one after. Hiding comes first
    // because on a route of two the one after next is the checkpoint just passed.
    curPoint = (id + 1) % Count(checkpoints);
    const int afterNext = (curPoint + 1) % Count(checkpoints);
    Checkpoint::Show(checkpoints[id], false);
    Checkpoint::Show(checkpoints[curPoint], true);
    Checkpoint::Show(checkpoints[afterNext], true, afterNext == 0 ? Checkpoint::kNext : Checkpoint::kAfterNext);

    if (CurLap == totalLap) {
        EndRace();
    } else if (auto* arrow = NavigationArrow::ins()) {
        arrow->SetTarget(checkpoints[curPoint]);
    }
    return true;
}

// The first crossing lifts CurLap from -1 to 0 and passes false, so a two-lap race ends on the
// third crossing.
void GP_Race::Lap() { GP::ins()->SetMapTime(++CurLap > 0); }

void GP_Race::EndRace() {
    const int lastWinningPlace = GameManager::IsVersusMode() ? 1 : 2;
    playerFinalPos = SpawnCar::ins()->GetPlayerPosition();
    Finish(playerFinalPos <= lastWinningPlace);
}

void GP_Race::Failed() {
    constexpr int kGaveUp = 4;
    playerFinalPos = kGaveUp;
    Finish(false);
}

} // namespace ruvo
