/*
 * Puts the player's car into the world and ties the rest of the game to it. Offline, Spawn does it
 * in one pass: make the model, place it, adopt it, dress it from the saved choices, switch it on
 * and start the world around it. Online the work is split: NET_Spawn makes a car in a clear place,
 * then NET_Stuff finishes the player's own car from a message, while NET_Stuff_Client only dresses
 * and labels somebody else's. AdoptPlayerCar has to come before the other player steps, since they
 * work on the currentCar, controller and carDetail that it sets.
 */
#include <optional>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/gameplay/CalculateDistance.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/NavigationArrow.h"
#include "game/gameplay/RacerData.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/SettingsHandler.h"
#include "game/vehicle/Fly_Controller.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/LightsHandler.h"
#include "game/vehicle/SetCarDetails.h"
#include "game/vehicle/StuckRescue.h"
#include "game/world/AI_CarSpawner.h"
#include "game/world/CNM_MSG.h"
#include "game/world/CarsCanvas.h"
#include "game/world/MiniMap.h"
#include "game/world/Traffic_CarSpawner.h"

namespace ruvo {

namespace {

/// A car on the move that would come within reach of `place` in the next seconds, if it kept going: while a friend's
/// car stands waiting for its set-up, and while it drives off.
bool InTheWay(const Object& car, Vec3 place) {
    // A car at 20 m/s covers 140 m in the seven seconds, which still lies inside the 150 m
    // searched.
    constexpr float kAhead = 7, kReach = 3.5f, kMoving = 1, kLooked = 150; // seconds, metres, m/s, metres
    for (const Collider* found : Physics::OverlapSphere(place, kLooked, Layers::kCarsMask)) {
        const Object& other = found->BodyObject();
        const auto* body = other.Get<Rigidbody>();
        // The car's own colliders, triggers and things without a rigid body cannot drive into the
        // place. The null test also guards the velocity read below.
        if (&other == &car || !body || found->isTrigger) continue;
        const Vec3 from = Flat(other.Position()), way = Flat(body->Velocity()) * kAhead;
        // Slower than 1 m/s, or 7 m over the whole time, counts as standing. This also keeps the
        // division below away from zero.
        if (Length(way) < kMoving * kAhead) continue;
        // The share of the way at which the other car is nearest to the place. From 70 m off,
        // heading straight for it at 20 m/s, that is 70 * 140 / 140² = 0.5, so the distance there
        // is 0. For a car driving away the share is negative and clamps to 0, which leaves its
        // present position to be tested.
        const float along = Clamp01(Dot(Flat(place) - from, way) / LengthSquared(way));
        if (Distance(Flat(place), from + way * along) < kReach) return true;
    }
    return false;
}

bool FreeAt(const Object& car, Vec3 place) {
    // The car is tested with the rotation it has now, so it must already be turned as its start
    // demands.
    return StuckRescue::RoomAt(car, place, car.Rotation()) && !InTheWay(car, place);
}

/// Friends who choose the same start stand side by side, in rows of three. A car enters only where its body has room
/// and no car is coming; when every place of the rows is taken, it enters at the nearest free place on a lane. A car
/// already standing free in the rows (`kept`, where the host put it) stays there, so that nobody sees it jump.
void StandClear(Object& car, std::optional<Vec3> kept = std::nullopt) {
    // The farthest place of the rows is 4 m aside and 24 m along, about 24.3 m from the start, so
    // a reach of 30 m takes in all nine.
    constexpr float kSides[] = {0, 4, -4}, kRowGap = 12, kRowsReach = 30; // metres
    constexpr int kPlaces = 9;
    // The car must already stand at its chosen start here, because the distance is measured from
    // there. A kept place at another start is too far away and is dropped.
    if (kept && Distance(Flat(*kept), Flat(car.Position())) < kRowsReach && FreeAt(car, *kept))
        return car.SetPosition(*kept);
    for (int i = 0; i < kPlaces; ++i) {
        // Places are counted from the car's present pose, which stays untouched until one is found
        // free. Place 4, for example, is 4 m to the side in the second row, 12 m along.
        const Vec3 place = car.TransformPoint({kSides[i % 3], 0, static_cast<float>(i / 3) * kRowGap});
        if (FreeAt(car, place)) return car.SetPosition(place);
    }
    StuckRescue::Free(car);
}

} // namespace

void SpawnCar::Spawn(int carId, int pointId) {
    const Template* model = Car(carId);
    // Checked before anything changes, so an unknown id leaves the current car as it was.
    if (!model) return Log::Error("There is no car model {}", carId);

    DH& data = *DH::ins();
    Object& car = model->Make();
    MoveToPoint(car, pointId);
    AdoptPlayerCar(car);
    controller->IniteStats();
    controller->SetSuspension(data.GetCarSuspension(carId));
    DressPlayerCar();
    ActivatePlayerCar(data.GetCurrentStars());
    carDetail->SetCarLightColor(data.GetLightsColor());
    if (auto* traffic = Traffic_CarSpawner::ins()) traffic->Initialize(&car);
    StartWorldAroundPlayer();
}

// Makes `car` the one that the player steps work on. The model must carry a controller and
// SetCarDetails, as both are used later without a check; Fly_Controller may be absent.
void SpawnCar::AdoptPlayerCar(Object& car) {
    currentCar = car;
    // Pads, barrels and nitro zones on the track recognise the player's car by this tag.
    car.tag = Tags::kCurrentCar;
    if (!car.Get<StuckRescue>()) car.Add<StuckRescue>();
    controller = car.Get<Kovra_CarControllerV3>();
    carDetail = car.Get<SetCarDetails>();
    carLight = car.Get<LightsHandler>();
    flyController = car.Get<Fly_Controller>();
    ResetRacers();
    if (RacerData* racer = GetPlayerData()) racer->isPlayer = true;
}

// Dresses the adopted car from the saved choices. Where a choice is a pair, entry 0 picks the part
// and entry 1 its colour.
void SpawnCar::DressPlayerCar() {
    DH& data = *DH::ins();
    SetCarDetails& look = *carDetail;
    look.SetColor(data.GetCarColor());
    // With the pattern switched off, or no lookup set, null is handed on; the decal below works
    // the same way.
    look.SetPatern(patterns && data.GetCarPaternCon() ? patterns(data.GetCarPatern()[0]) : nullptr);
    look.SetPaternColor(data.GetCarPatern()[1]);
    look.SetDecal(decals && data.GetCarDecalsCon() ? decals(data.GetCarDecals()[0]) : nullptr, data.GetCarDecals()[1]);
    look.SetRing(data.GetCarRings()[0], data.GetCarRings()[1]);
    look.SetBrake(data.GetCarBrakes()[0], data.GetCarBrakes()[1]);
    if (data.GetCarSpoilersCon()) look.SetSpoiler(data.GetCarSpoilers()[0], data.GetCarSpoilers()[1]);
    // Needs both: the second accessory set to 1 and its flag on.
    look.SetPoliceLight(data.GetCarAcc()[1] == 1 && data.GetCarAccCon()[1]);
    look.SetWindwos(data.GetWindowsColor());
    look.SetCarPlate(data.GetPlate());
    look.SetInterior(data.GetCarInterior()[0], data.GetCarInterior()[1], false);
    look.SetSteeringWheel(data.GetCarSteeringWheel()[0], data.GetCarSteeringWheel()[1], false);
}

// The last step for both the offline and the online car. The stars are passed in because offline
// they come from the saved data and online from the message.
void SpawnCar::ActivatePlayerCar(int stars) {
    if (RacerData* racer = GetPlayerData()) {
        if (SettingsHandler::ShadowOption() == 0) SetShown(racer->shadowProjector, false);
        if (racer->canvas) racer->canvas->SetStars(stars);
    }
    TieLabel(*currentCar, false);
    currentCar->SetActive(true);
    if (cam) cam->SetPlayerCar(currentCar, controller);
    if (flyController) flyController->SetJoystick(fly_joystick);
    SetFlyButton(DH::ins()->GetFly());
}

// A car without racer data or a canvas simply goes without a label. With no camera, the label is
// initialized with null in its place.
void SpawnCar::TieLabel(Object& car, bool isAi) const {
    const auto* racer = car.Get<RacerData>();
    if (!racer || !racer->canvas) return;
    racer->canvas->Initialize(cam ? &cam->Owner() : nullptr, &car, isAi, car.Get<Kovra_CarControllerV3>());
}

// Needs currentCar to be set. Each of these helpers may be missing from a scene and is then passed
// over.
void SpawnCar::StartWorldAroundPlayer() {
    if (auto* odometer = CalculateDistance::ins()) odometer->Initialize(currentCar);
    if (auto* arrow = NavigationArrow::ins()) arrow->Initialize(currentCar);
    if (auto* map = MiniMap::ins()) map->Initialize(currentCar);
    BringFreeRiders();
}

void SpawnCar::BringFreeRiders() {
    auto* riders = AI_CarSpawner::ins();
    if (!riders) return;
    if (GameManager::IsFreeOnline()) riders->InstantiateCars(currentCar);
    if (GameManager::IsPoliceRide()) riders->InstantiateCopsCars(currentCar);
}

void SpawnCar::MoveToPoint(Object& car, int pointId) const {
    // An id that has no start point falls back to the first one; with no points at all the car
    // keeps its pose.
    if (const Object* point = At(points, pointId, At(points, 0))) car.SetPose(point->Position(), point->Rotation());
}

// The chosen start is not known yet, so the car waits at or near the first point until NET_Stuff
// moves it. It is not adopted here, and an unknown id gives null.
Object* SpawnCar::NET_Spawn(int carId) {
    const Template* model = Car(carId);
    if (!model) return nullptr;
    Object& car = model->Make();
    MoveToPoint(car, 0);
    StandClear(car);
    return &car;
}

void SpawnCar::NET_Stuff(Object& car, const CNM_MSG& msg) {
    // Adopted before dressing, since DressFromMessage compares the car with currentCar to tell
    // whether it is the player's own.
    AdoptPlayerCar(car);
    DressFromMessage(car, msg);
    // Read before MoveToPoint overwrites it, so that StandClear can put the car back if this place
    // belongs to the chosen start and is free.
    const Vec3 given = car.Position();
    MoveToPoint(car, msg.spawnId);
    StandClear(car, given);
    if (RacerData* racer = GetPlayerData()) SetShown(racer->miniMapIcon, false);
    controller->GetController();
    ActivatePlayerCar(msg.stars);
    StartWorldAroundPlayer();
    GameManager::ins()->GamePlayScene(true);
}

// Never adopts the car, so currentCar and controller go on pointing at the player's own.
void SpawnCar::NET_Stuff_Client(Object& car, const CNM_MSG& msg) {
    // It stays where it is: its owner moves it to its start, and may have driven off long ago.
    DressFromMessage(car, msg);
    // DressFromMessage sets no decal, so the one on the model is cleared here.
    car.Get<SetCarDetails>()->Net_ClearDecal();
    if (const auto* racer = car.Get<RacerData>(); racer && racer->canvas) {
        racer->canvas->SetName(msg.playerName);
        racer->canvas->SetNumber("");
        racer->canvas->SetStars(msg.stars);
    }
    TieLabel(car, false);
}

void SpawnCar::DressFromMessage(Object& car, const CNM_MSG& msg) {
    SetCarDetails& look = *car.Get<SetCarDetails>();
    look.NET_SetColor(msg.bodyColor, AO ? AO(msg.carId) : nullptr);
    look.NET_SetRing(msg.ring, msg.ringColor);
    look.NET_SetBrake(msg.brake, msg.brakeColor);
    look.Net_SetPatern(patterns ? patterns(msg.pattern) : nullptr);
    look.Net_SetPaternColor(msg.patternColor);
    // Without a spoiler in the message the model's own state is left alone.
    if (msg.spoilerCon) look.SetSpoiler(msg.spoiler, msg.spoilerColor);
    look.SetPoliceLight(msg.policeLight);
    look.NET_SetWindwos(msg.windows);
    look.SetCarPlate(msg.plate);
    look.SetCarLightColor(msg.carLight);
    const bool anothers = &car != currentCar;
    look.SetInterior(msg.interior, msg.interiorColor, anothers);
    look.SetSteeringWheel(msg.steeringWheel, msg.steeringWheelColor, anothers);

    Kovra_CarControllerV3& driven = *car.Get<Kovra_CarControllerV3>();
    // The suspension is optional in the message; when absent, the car keeps what it has.
    if (msg.suspension) driven.SetSuspension(*msg.suspension);
    driven.IniteStats();
    // Raised last, once the look and the stats are in place.
    driven.OnNetworkInitialize = true;
}

// False as long as no car has been adopted.
bool SpawnCar::IsLocal() const { return controller && controller->IsLocal(); }

} // namespace ruvo
