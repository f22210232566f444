/*
 * Each set-up method starts one mission rule with values from data and then calls Open(). Missions
 * with computer-driven cars first pass an OpponentOrder to SpawnOpponents, and the rule starts
 * only in its callback; the others start at once. ForceFailed works from the other end and picks
 * the rule to fail by data.type.
 */
#include "game/gameplay/GP_Drift.h"
#include "game/gameplay/GP_Explosion.h"
#include "game/gameplay/GP_Freight.h"
#include "game/gameplay/GP_Modes.h"
#include "game/gameplay/GP_MultyPoints.h"
#include "game/gameplay/GP_MultySpeed.h"
#include "game/gameplay/GP_NoDamage.h"
#include "game/gameplay/GP_Park.h"
#include "game/gameplay/GP_Race.h"
#include "game/gameplay/GP_Soccer.h"
#include "game/gameplay/GP_Speed.h"
#include "game/gameplay/GP_Survival.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PosHandler.h"
#include "game/gameplay/SoccerBall.h"
#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/Kovra_AIWaypointsContainer.h"
#include "game/world/FreeRace_PanelHandler.h"

namespace ruvo {

void GP_Modes::Race() {
    OpponentOrder order = Order();
    if (auto* challenges = FreeRace_PanelHandler::ins(); challenges && GameManager::ins()->onFreeRace) {
        // During a free race, the car of the final opponent replaces whatever the plain order
        // would give.
        order.car = challenges->final_opponent;
    }
    const auto begin = [this](bool, const ObjectList&) {
        GP_Race::ins()->Initialize(data.Cps(), data.Laps());
        // GetRacers() is read inside the callback, so the list is taken when spawning reports back
        // and not when the order is placed.
        PosHandler::ins()->Initialize(SpawnCar::ins()->GetRacers(), data.Cps());
        Open();
    };
    SpawnCar::ins()->SpawnOpponents(WhileAlive(begin), std::move(order));
}

void GP_Modes::Freight() {
    SpawnChasers(SpawnCar::ins()->currentCar, [] { GP_Freight::ins()->Initialize(); });
}

void GP_Modes::NoDamage() {
    SpawnChasers(SpawnCar::ins()->currentCar, [this] { GP_NoDamage::ins()->Initialize(data.noDamage.damage); });
}

void GP_Modes::Survival() {
    SpawnChasers(SpawnCar::ins()->currentCar, [this] { GP_Survival::ins()->Initialize(data.survival.damage); });
}

void GP_Modes::Park() {
    SpawnChasers(SpawnCar::ins()->currentCar, [this] { GP_Park::ins()->Initialize(data.park.damage); });
}

void GP_Modes::Soccer() {
    const SoccerBall* ball = SpawnCar::ins()->ball;
    // The chasers go for the ball instead of the player's car; without a ball the target is null.
    SpawnChasers(ball ? &ball->Owner() : nullptr, [] { GP_Soccer::ins()->Initialize(); });
}

void GP_Modes::MultyPoints() {
    GP_MultyPoints::ins()->Initialize(data.Cps());
    Open();
}

void GP_Modes::MultySpeed() {
    GP_MultySpeed::ins()->Initialize(data.Cps());
    Open();
}

void GP_Modes::Speed() {
    GP_Speed::ins()->Initialize(data.TopSpeed());
    Open();
}

void GP_Modes::Explosion() {
    GP_Explosion::ins()->Initialize(data.Points());
    Open();
}

void GP_Modes::Drift() {
    GP_Drift::ins()->Initialize(data.Points());
    Open();
}

OpponentOrder GP_Modes::Order() const {
    return {.count = data.TotalRacers(), .points = data.StartPoints(), .difficulty = data.difficulty, .wp = data.WP(0)};
}

void GP_Modes::SpawnChasers(Object* target, std::function<void()> begin) {
    OpponentOrder order = Order();
    order.isChase = true;
    // Path 0 is also the one that Order() puts in wp, so target and chasers must keep using the
    // same index.
    data.SetWPTarget(target, 0);
    // The rule's start is captured by copy, because the callback may run after SpawnChasers has
    // returned.
    const auto ready = [this, begin](bool, const ObjectList&) {
        begin();
        Open();
    };
    SpawnCar::ins()->SpawnOpponents(WhileAlive(ready), std::move(order));
}

void GP_Modes::Open() {
    // The set-up methods all end here, after the rule's Initialize, so the rule has its starting
    // values before the checkpoints are switched.
    Owner().SetActive(false);
    data.SetAllCpsVisibility();
    CPs(true);
}

void GP_Modes::ForceFailed() {
    // There is no default case: a new GP_Type needs its own line here, or surrendering that
    // mission does nothing.
    switch (data.type) {
    case GP_Type::race: return GP_Race::ins()->Failed();
    case GP_Type::freight: return GP_Freight::ins()->Failed();
    case GP_Type::multyPoints: return GP_MultyPoints::ins()->Failed();
    case GP_Type::speed: return GP_Speed::ins()->Failed();
    case GP_Type::noDamage: return GP_NoDamage::ins()->Failed();
    case GP_Type::multySpeed: return GP_MultySpeed::ins()->Failed();
    case GP_Type::survival: return GP_Survival::ins()->Failed();
    case GP_Type::explosion: return GP_Explosion::ins()->Failed();
    case GP_Type::soccer: return GP_Soccer::ins()->Failed();
    case GP_Type::park: return GP_Park::ins()->Failed();
    case GP_Type::drift: return GP_Drift::ins()->Failed();
    }
}

} // namespace ruvo
