/*
 * Builds the computer-driven cars of an order, one after another, in a routine. For each car a
 * model and a spec are drawn, then `MakeOpponent` places, dresses and registers it and gives it a
 * driver; `ready` is called once after the last. The lists `opponents`, `opponentsController` and
 * `racers` grow together here and are emptied together by `ResetOpponents`, which the next order
 * relies on if it is to start afresh.
 */
#include "engine/core/Format.h"
#include "game/Layers.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/RacerData.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/vehicle/Kovra_AICarController.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/SetCarDetails.h"
#include "game/world/CarsCanvas.h"
#include "game/world/MiniMap_Icons.h"

namespace ruvo {

namespace {

constexpr int kLastModel = 56, kLastColor = 39;
constexpr int kPoliceColor = 22, kHomeColor = 3, kAwayColor = 14;
constexpr const char* kSpawning = "IsActiveCar";

int DrawColor() { return CF::GetRandomValue(0, kLastColor); }

int DrawModel(int index, const OpponentOrder& order) {
    // A car named in the order wins over everything else, then the league's line-up; only the
    // remaining cases are drawn at random.
    if (order.car) return order.car->carId;
    if (GameManager::IsLeagueMode()) return At(GameManager::ins()->opponentsCars, index);
    return order.isFreeRide ? CF::GetRandomValue(0, kLastModel) : DH::ins()->GetRandomOpponent();
}

std::string DrawName(int index, const OpponentOrder& order) {
    if (order.isCop) return Format("POLICE #{}", CF::GetRandomValue(0, 9));
    if (order.isFreeRide) return DH::ins()->GetRandomAIName();
    const bool named =
        GameManager::IsLeagueMode() || GameManager::IsVersusMode() || (GameManager::IsTutorial() && GP::OnRaceMode());
    const std::string plain = Format("Racer{}", index);
    // When the list of names is too short, the plain name stands in, such as "Racer2" for index 2.
    return named ? At(GameManager::ins()->opponentsName, index, plain) : plain;
}

int DrawBodyColor(int index, const OpponentOrder& order) {
    // Must come first: police keep their colour even in a league or a soccer match.
    if (order.isCop || GP::OnCops()) return kPoliceColor;
    if (GameManager::IsLeagueMode()) return At(GameManager::ins()->opponentsCarsColor, index);
    if (GP::OnSoccer()) return index == 0 ? kHomeColor : kAwayColor;
    return DrawColor();
}

CarSpecPtr DrawSpec(int index, int model, const OpponentOrder& order) {
    auto spec = std::make_shared<Car_Spec>();
    spec->Name = DrawName(index, order);
    spec->carId = model;
    spec->carColor = DrawBodyColor(index, order);
    // Takes references, so one call fills both the item and its colour in the spec.
    const auto drawPart = [](int& item, int& color, int lastItem) {
        item = CF::GetRandomValue(0, lastItem);
        color = DrawColor();
    };
    drawPart(spec->ring, spec->ringColor, 29);
    drawPart(spec->brake, spec->brakeColor, 5);
    drawPart(spec->spoiler, spec->spoilerColor, 19);
    spec->windowsColor = DrawColor();
    drawPart(spec->interior, spec->interiorColor, 9);
    drawPart(spec->steeringWheel, spec->steeringWheelColor, 4);
    drawPart(spec->pattern, spec->patternColor, 8);
    return spec;
}

void AddDriver(Object& car, int model, const OpponentOrder& order) {
    constexpr int kFreeRideChaserPercent = 8;
    auto& driver = car.Add<Kovra_AICarController>();
    car.Get<Kovra_CarControllerV3>()->AI_IniteStats(model, order.difficulty, order.isFreeRide);

    const bool chases =
        order.isFreeRide ? !order.isCop && CF::GetRandomValue(0, 100) < kFreeRideChaserPercent : order.isChase;
    if (chases) driver.AIType = Kovra_AICarController::ChasePlayer;
    // Narrower than `AIType`: a free-ride or soccer car can have the type `ChasePlayer` while this
    // stays false.
    driver.isChase = chases && !order.isFreeRide && !GP::OnSoccer();
    // Chases and free rides bring their own route in the order; other cars ask `GP` for one, car
    // by car.
    driver.InitializeWaypoint(order.isChase || order.isFreeRide ? order.wp.Get() : GP::ins()->GetContainer());
}

void MarkOpponent(RacerData& racer, const Car_Spec& spec, bool isCop) {
    constexpr Color kChaserRed{1, 0, 0, 1};
    if (racer.canvas) racer.canvas->SetName(spec.Name);
    if (racer.minimapScripts) {
        racer.minimapScripts->SetColor(GP::OnCops() ? kChaserRed : DH::CommonColors(spec.carColor));
        racer.minimapScripts->isCop = isCop;
    }
    SetShown(racer.shadowProjector, false);
}

} // namespace

void SpawnCar::SpawnOpponents(OpponentsReady ready, OpponentOrder order) {
    // Started under a name so that `ResetOpponents` can stop it halfway.
    StartRoutine(IsActiveCar(std::move(ready), std::move(order)), kSpawning);
}

Routine SpawnCar::IsActiveCar(OpponentsReady ready, OpponentOrder order) {
    currentWP = order.wp;
    // Kept for `ResetAllCarsPositions`, which needs the points after the order is gone.
    racePoints = order.points;
    for (int i = 0; i < order.count; ++i) {
        int model = DrawModel(i, order);
        // `draws` starts at 1 because one model has been drawn already; a limit of 3 would allow
        // two more. When the limit is reached, the last model is used even if `canPlay` refuses
        // it, so the loop always ends.
        for (int draws = 1; canPlay && !canPlay(model) && draws < kMostModelDraws; ++draws) {
            co_await Seconds(kRedrawSeconds);
            model = DrawModel(i, order);
        }
        // A spec given in the order is shared by all its cars, not copied for each.
        MakeOpponent(i, order.car ? order.car : DrawSpec(i, model, order), order);
    }
    // Comes even when the count is 0 or a car was left out, so the receiver should go by the list,
    // not by the number ordered.
    if (ready) ready(true, opponents);
}

void SpawnCar::MakeOpponent(int index, const CarSpecPtr& spec, const OpponentOrder& order) {
    const Template* model = Car(spec->carId);
    // An unknown model adds nothing to the lists, so later cars may sit at a lower position there
    // than their `index`.
    if (!model) return;
    // Chasers leave the player a head start.
    const int firstPoint = order.isChase && !GP::OnSoccer() ? 3 : 1;
    // Index 0 takes point 1, or point 3 in a chase; without such a point the car starts at this
    // object's own place.
    const Object* start = At(order.points, firstPoint + index, Owner());

    Object& car = model->Make();
    car.SetPose(start->Position(), start->Rotation());
    car.tag = Tags::kOpponent;
    DressOpponent(*car.Get<SetCarDetails>(), index, spec);
    AddDriver(car, spec->carId, order);
    if (order.isFreeRide && !order.isCop) TieLabel(car, true);

    opponents.emplace_back(car);
    opponentsController.emplace_back(car.Get<Kovra_CarControllerV3>());
    if (auto* racer = car.Get<RacerData>()) {
        racers.emplace_back(racer);
        MarkOpponent(*racer, *spec, order.isCop);
    }
    // Free riders are left switched off here, though they are already in the lists.
    car.SetActive(!order.isFreeRide);
}

void SpawnCar::DressOpponent(SetCarDetails& look, int index, const CarSpecPtr& spec) const {
    if (!slots.empty()) {
        // Wraps around when there are more cars than slots: with 4 slots, opponent 5 wears slot 1.
        const SlotMaterials& slot = slots[index % Count(slots)];
        look.SetMaterials(slot.body, slot.ring, slot.brake, slot.spoiler, slot.windows);
    }
    look.Ai_SetColor(spec->carColor);
    look.Ai_SetRing(spec->ring, spec->ringColor);
    look.SetBrake(spec->brake, spec->brakeColor);
    // The spoiler is left to chance, but the spec given to the car below names it either way.
    if (CF::GetRandomValue()) look.SetSpoiler(spec->spoiler, spec->spoilerColor);
    look.SetWindwos_AI(spec->windowsColor);
    look.SetCarPlate(spec->Name);
    look.SetCarSpec(spec);
    look.SetInterior(spec->interior, spec->interiorColor, true);
    look.SetSteeringWheel(spec->steeringWheel, spec->steeringWheelColor, true);
}

void SpawnCar::ResetOpponents() {
    // Stopped before the lists are cleared, or a routine waiting between draws could add cars of
    // the old order afterwards.
    StopRoutine(kSpawning);
    for (Object* car : opponents) {
        if (!car) continue;
        // Off at once, since the next cars may take these places before the frame ends.
        car->SetActive(false);
        car->Destroy();
    }
    opponents.clear();
    opponentsController.clear();
    ResetRacers();
}

void SpawnCar::ResetRacers() {
    racers.clear();
    // The player has to be back at index 0 before any opponent is added, since `GetPlayerData`
    // reads that place. Without a car the list stays empty.
    if (auto* player = currentCar ? currentCar->Get<RacerData>() : nullptr) racers.emplace_back(player);
}

} // namespace ruvo
