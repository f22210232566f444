/*
 * Works out a car's performance figures. IniteStats builds the player's from upgrades and stars,
 * and AI_IniteStats builds a computer car's from model, difficulty and league. Both hand over to
 * FinishStats, which derives further values from maxspeed, engineTorque and wheel and then creates
 * the sounds, so those stats and the AI and menu flags must be set before it. The suspension
 * setters stand apart and write straight to the wheels.
 */
#include "engine/render/MeshRenderer.h"
#include "game/Layers.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/RacerData.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/SFXHandler.h"
#include "game/vehicle/Kovra_AICarController.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/Kovra_WheelCollider.h"
#include "game/world/CarsCanvas.h"

namespace ruvo {

using Car = Kovra_CarControllerV3;

namespace {

constexpr float kMillisecond = 1000;
// Also the answer for the player's car when there is no player data.
constexpr int kAIWheelsLevel = 3;

float Rounded(float value) { return static_cast<float>(RoundToInt(value)); }

} // namespace

void Car::IniteStats() {
    const DH& data = *DH::ins();
    isMenuScene = CF::SceneIndex(kMenuScene);
    Owner().SetLayer(isLocalPlayer ? Layers::kCurrentCar : Layers::kOpponent);
    useDamage = true;
    maximumDamage = 0.4f;
    randomizeVertices = 4;
    damageRadius = 0.5f;
    damageMultiplier = 0.25f;

    // Comes before the lookups below, which go by id. Without a GameManager the id keeps its
    // earlier value.
    if (const GameManager* game = GameManager::ins()) id = game->CurrentCar;
    classType = data.GetCarClassTypeNumber();
    carLevel = data.Car(id).stats.speed;
    useExhaustFlame = data.GetBackFire(id);

    const int stars = data.GetCurrentStars();
    maxspeed = Rounded(data.GetCurrentSpeed(id) + data.Star_GetSpeedPercent());
    engineTorque = Rounded(data.GetCurrentEngine(id) + data.Star_GetEnginePercent());
    // Stored in milliseconds, used in seconds; stars shorten it: 400 less 50 gives 0.35.
    gearShiftingDelay = (data.GetCurrentShiftTime(id) - data.Star_GetShiftTimePercent()) / kMillisecond;
    brakePercent = (data.GetCurrentBrake(id) + 14 * data.Star_GetBrakePercent()) / 100;
    // Each star takes 5% off the drain, so the tank lasts longer: 200 with three stars gives 20 *
    // 0.85 = 17.
    NoSConsumption = data.GetCurrentNitro(id) / 10 * (1 - 0.05f * static_cast<float>(stars));
    // Steering lock in degrees, held between 18 and 26: a sum of 270 gives 22, and 400 would give
    // 35 and is cut to 26.
    wheel = Clamp((data.GetCurrentWheels(id) + data.Star_GetWheelPercent()) / 10 - 5, 18.0f, 26.0f);
    highspeedsteerAngleAtspeed = maxspeed / 1.8f;

    FinishStats(stars);
    KillOrStartEngine();
}

void Car::AI_IniteStats(int model, int difficulty, bool freeRide) {
    constexpr int kFirstHardLeague = 3;
    const DH& data = *DH::ins();
    controller_ai = Owner().Get<Kovra_AICarController>();
    // Must precede FinishStats: SoundsInitialize gives computer cars shorter reaches and no turbo
    // sound.
    if (controller_ai) AIController = true;
    Owner().SetLayer(Layers::kOpponent);
    isCop = !GP::MissionRunning() && GameManager::IsPoliceRide();
    if (isCop && controller_ai) controller_ai->CopsLayer();
    useDamage = false;
    id = model;
    dif = difficulty;
    isFreeRide = freeRide;

    const int stars = GameManager::GetAiStar();
    const bool league = GameManager::IsLeagueMode();
    const float divisor =
        league ? GameManager::League_Dificculty_Percent() : GameManager::FreeRide_Dificculty_Percent(stars);
    // In leagues below 3 the stats come from grade 0 whatever the difficulty; dif itself keeps the
    // value passed in. League mode needs a GameManager here.
    const int grade = league && GameManager::ins()->League_MyLeague < kFirstHardLeague ? 0 : dif;
    // Rounds before the star bonus: 300 with a divisor of 1.25 gives 240, and a star share of 0.1
    // makes it 264. The result itself may have a fraction.
    const auto scaled = [&](float stat) {
        const float plain = Rounded(stat / divisor);
        return plain + plain * GameManager::GetStarPercent(stars);
    };
    maxspeed = scaled(data.AI_GetCurrentSpeed(id, grade));
    engineTorque = scaled(data.AI_GetCurrentEngine(id, grade));
    gearShiftingDelay = data.AI_GetCurrentShiftTime(id, grade) / kMillisecond;
    brakePercent = (data.AI_GetCurrentBrake(id, grade) / 100 + 100) * 10;
    NoSConsumption = data.AI_GetCurrentNitro(id, grade) / 50;
    wheel = 30;
    highspeedsteerAngleAtspeed = maxspeed;
    useExhaustFlame = data.GetBackFire(CF::GetRandomValue(0, 1));
    for (MeshRenderer* renderer : deformableMeshFilters) renderer->receiveShadows = false;

    FinishStats(stars);
    // Follows FinishStats, which has by then copied the full maxspeed into cops_maxspeed.
    if (controller_ai && controller_ai->isCop) Cops_LimiteMaxSpeed(kPatrolSpeed);
}

void Car::FinishStats(int stars) {
    _wheelTypeChoise = WheelType::RWD;
    cops_maxspeed = maxspeed;
    // Brakes scale with the engine; Sounds also divides by this to judge how hard the car brakes.
    brakeTorque = engineTorque;
    currentHightSpeedAngleGoal = wheel;
    engineInertia = 1.75f;
    minEngineRPM = 1000;
    maxEngineRPM = 8600;
    downForce = 50;
    if (const RacerData* racer = Owner().Get<RacerData>(); racer && racer->canvas) racer->canvas->SetStars(stars);
    if (autoGenerateGearCurves) TorqueCurve();
    SoundsInitialize();
}

void Car::InitializeMenuStart() {
    if (!AIController) SFXHandler::OutPlay(engineStartClip);
}

int Car::GetCurrentWheelsLevel() const {
    const DH* data = DH::ins();
    return AIController || !data ? kAIWheelsLevel : data->Car(id).stats.wheels;
}

void Car::SetSuspension(const PD_Suspension& sus) {
    SetSuspension_FrontWheel(static_cast<float>(sus.front));
    SetSuspension_ReartWheel(static_cast<float>(sus.rear));
    SetSuspension_CamberFront(static_cast<float>(sus.camber_front));
    SetSuspension_CamberRear(static_cast<float>(sus.camber_rear));
}

// Both wheels of an axle get the same travel, so neither side sits higher.
void Car::SetSuspension_FrontWheel(float travel) {
    FrontRightWheelCollider->wheelCollider->suspensionDistance = travel;
    FrontLeftWheelCollider->wheelCollider->suspensionDistance = travel;
}

void Car::SetSuspension_ReartWheel(float travel) {
    RearRightWheelCollider->wheelCollider->suspensionDistance = travel;
    RearLeftWheelCollider->wheelCollider->suspensionDistance = travel;
}

} // namespace ruvo
