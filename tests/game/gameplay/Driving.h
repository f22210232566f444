#pragma once

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/DH.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "play/Shortcuts.h"

/// What the tests of races and missions share.

namespace ruvo::driving {

using play::EnterFreeRide, play::EnterRace, play::PutCar, play::Session, play::StartMission, play::WaitForGreenLight;

inline PlayerData& Player() { return DH::ins()->playerData; }
inline RaceData& Mission() { return *GP::ins()->raceData; }
inline Kovra_CarControllerV3& Car() { return *SpawnCar::PlayerController(); }

/// What the player has gained since it was made.
struct Earnings {
    int coinsBefore = Player().res.coin, xpBefore = Player().sp.xp;

    int Coins() const { return Player().res.coin - coinsBefore; }
    int Xp() const { return Player().sp.xp - xpBefore; }
};

inline void BeginMission(Session& game, GP_Type type, const std::function<void(RaceData&)>& adjust = {}) {
    StartMission(type, adjust);
    WaitForGreenLight(game);
}

inline bool MissionEnds(Session& game, double withinSeconds) {
    return game.WaitUntil([] { return !GP::MissionRunning(); }, withinSeconds);
}

/// Sets a car down in a checkpoint for a moment.
inline void Visit(Session& game, Object& car, const Object& checkpoint, float metresPerSecond = 0) {
    car.Get<Rigidbody>()->SetVelocity(checkpoint.Forward() * metresPerSecond);
    car.SetPose(checkpoint.Position(), checkpoint.Rotation());
    game.Wait(0.1);
}

/// Takes a car through every checkpoint of the running race, in no time.
inline void FinishRace(Session& game, Ref<Object> car) {
    constexpr float kRolling = 5; // a computer driver that stands still is put back
    const ObjectList route = Mission().Cps();
    const int passes = Mission().Laps() * Count(route) + 1;
    for (int i = 0; i < passes && GP::MissionRunning(); ++i) Visit(game, *car, *route[i % Count(route)], kRolling);
}

inline void WinRace(Session& game) {
    WaitForGreenLight(game);
    FinishRace(game, Car().Owner());
}

/// Tells `hit` of a crash with a thing of that tag, as the physics would.
inline void Crash(Component& hit, const std::string& tag, float metresPerSecond) {
    Object& other = Object::Make("Obstacle", nullptr, false);
    other.tag = tag;
    auto& collider = other.Add<BoxCollider>();
    const Vec3 back = -hit.Owner().Forward();
    hit.OnContactBegin({collider, collider, back * metresPerSecond, {{hit.Owner().Position(), back}}});
}

} // namespace ruvo::driving
