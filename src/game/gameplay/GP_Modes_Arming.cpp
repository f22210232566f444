/*
 * Arms a free-ride marker with a mission by filling in its record. InitilizeFreeRideMods draws the
 * conditions shared by all kinds and passes on to the method for the kind, which calls Offer for
 * type, prize and icon and adds its own targets. Nothing starts here: the record waits until the
 * marker opens its card.
 */
#include "game/gameplay/GP_Modes.h"
#include "game/gameplay/GameManager.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"

namespace ruvo {

namespace {

const GameData& Content() { return DH::ins()->gameData; }

} // namespace

void GP_Modes::InitilizeFreeRideMods(int id) {
    data.dayTime = CF::GetRandomValue(0, 3);
    data.weather = GameManager::DrawWeather();
    data.difficulty = CF::GetRandomValue(0, 3, {10, 25, 65});
    switch (id) {
    case kFreightKind: return InitilizeFreeRideMods_Freight();
    case kSpeedKind:
    case kSecondSpeedKind: return InitilizeFreeRideMods_Speed();
    case kNoDamageKind: return InitilizeFreeRideMods_NoDamage();
    case kSurvivalKind: return InitilizeFreeRideMods_Survival();
    case kExplosionKind: return InitilizeFreeRideMods_Explosion();
    case kParkKind: return InitilizeFreeRideMods_Park();
    case kDriftKind: return InitilizeFreeRideMods_Drift();
    case kSoccerKind: return InitilizeFreeRideMods_Soccer();
    // Takes both race kinds, and any id without a case of its own.
    default: return InitilizeFreeRideMods_Race();
    }
}

void GP_Modes::Offer(GP_Type type, std::span<const int> rewards) {
    data.type = type;
    data.SetAllCpsVisibility();
    // The prize is scaled by the car class at the time of arming. It holds for a start from the
    // card, while TakeRaceSetUp overwrites it for a start without one.
    data.SetCoin(ScaledByCarClass(At(rewards, data.RewardId())));
    SetMiniMapIcon(static_cast<int>(type));
}

void GP_Modes::InitilizeFreeRideMods_Race() {
    data.SetTotalRacer(CF::GetRandomValue(3, 4));
    data.SetLap(CF::GetRandomValue(1, 2));
    Offer(GP_Type::race, Content().FR_RaceReward);
}

void GP_Modes::InitilizeFreeRideMods_Freight() {
    Offer(GP_Type::freight, Content().FR_FreightReward);
    data.SetRandomCP();
}

void GP_Modes::InitilizeFreeRideMods_Speed() {
    Offer(GP_Type::speed, Content().FR_SpeedReward);
    data.SetRandomCP();
    // If the car's class calls for 200 km/h, the target falls between 195 and 205.
    data.speed.topSpeed = DH::ins()->GetGPTopSpeedFromCarClass() + CF::GetRandomValue(-kSpeedSpread, kSpeedSpread);
}

void GP_Modes::InitilizeFreeRideMods_NoDamage() {
    Offer(GP_Type::noDamage, Content().FR_NoDamageReward);
    // The checkpoint is drawn before the damage, which is worked out from randomCp; the other way
    // round, the limit would belong to the previous checkpoint.
    data.SetRandomCP();
    data.noDamage.damage = RaceData::Damage(data.randomCp);
}

void GP_Modes::InitilizeFreeRideMods_Survival() {
    Offer(GP_Type::survival, Content().FR_Survival);
    data.survival.damage = RaceData::Damage(data.randomCp);
}

void GP_Modes::InitilizeFreeRideMods_Park() {
    Offer(GP_Type::park, Content().FR_Park);
    data.SetRandomCP();
    data.park.damage = RaceData::Damage(data.randomCp);
}

void GP_Modes::InitilizeFreeRideMods_Explosion() { Offer(GP_Type::explosion, Content().FR_Explosion); }

void GP_Modes::InitilizeFreeRideMods_Drift() { Offer(GP_Type::drift, Content().FR_Drift); }

void GP_Modes::InitilizeFreeRideMods_Soccer() { Offer(GP_Type::soccer, Content().FR_Soccer); }

} // namespace ruvo
