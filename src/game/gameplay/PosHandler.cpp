/*
 * Ranks the racers by distance at intervals of rateTime while a race is on, and shows the player's
 * place. Initialize must come first, as it fills the list of cars and opens the race; Stop closes
 * it and empties the list.
 */
#include "game/gameplay/PosHandler.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/RacerData.h"
#include "game/gameplay/SpawnCar.h"

namespace ruvo {

void PosHandler::Initialize(std::vector<Ref<RacerData>> racers, const ObjectList& route) {
    cars = std::move(racers);
    if (RacerData* player = At(cars, 0)) player->ResetData();
    allPos.clear();
    for (const Object* checkpoint : route) allPos.push_back(checkpoint->Position());
    for (RacerData* car : cars) car->Initialize(cameraTransform);
    OnRace = true;
}

void PosHandler::Stop() {
    OnRace = false;
    cars.clear();
}

// Starts from last place and moves up one for each car behind: with 5 cars and 3 behind, the place
// is 2. Cars at equal distance share the lower place.
int PosHandler::Pos(const RacerData& car) const {
    int place = Count(cars);
    for (const RacerData* other : cars) place -= other && other->GetDistance() < car.GetDistance();
    return Max(place, 1);
}

void PosHandler::ResetPlayerToWay() {
    if (RacerData* player = SpawnCar::ins()->GetPlayerData()) player->ResetToWay();
}

void PosHandler::OnAfterFrame() {
    if (!OnRace) return;
    delayTime_ += Time::Delta();
    if (delayTime_ < rateTime) return;
    delayTime_ = 0;
    Rank();
}

void PosHandler::Rank() {
    bool opponentRacing = false;
    for (RacerData* car : cars) {
        if (!car) continue;
        car->SetCurPos(Pos(*car));
        if (car->isPlayer) ui::SetText(playerPositionTxt, Format("{}  /  {}", car->curPos, cars.size()));
        opponentRacing |= !car->isPlayer && !car->finishRace;
    }
    // Once no opponent is still driving, the race is lost for the player; a list without opponents
    // has the same effect.
    if (!opponentRacing) GP::ins()->ForceFailed();
}

} // namespace ruvo
