/*
 * Goes through the spawner's cars each frame while it is finding: switches off those too far from
 * the player, notes how far ahead the farthest kept one is, and has the spawner run an early pass
 * if that is too little for the player's speed.
 */
#include "scenes/driving/world/TrafficFlow.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/FakeCar.h"
#include "game/world/Traffic_CarSpawner.h"

namespace ruvo::scenes {
namespace {

constexpr float kKeptBehind = 100, kKeptBeyondRim = 50; // metres
constexpr float kViewMargin = 10;                       // degrees
constexpr float kOutrunSpeed = 18;                      // metres a second; traffic drives at up to 13
constexpr float kOutrunReach = 40;                      // metres: no car is farther ahead than this
constexpr float kEarlyPassGap = 2;                      // seconds

} // namespace

void TrafficFlow::OnFrame() {
    const Object* player = spawner_.origin;
    if (!player || !spawner_.IsFinding()) return;
    float farthestAhead = 0;
    for (FakeCar* car : spawner_.cars) {
        if (!IsShown(car)) continue;
        const Vec3 way = car->Owner().Position() - player->Position();
        // BuildSpawner's viewAngle of 360 makes the limit 190 degrees, which no angle reaches, so
        // its cars are kept up to 200 + 50 = 250 metres.
        const bool outOfView = AngleBetween(player->Forward(), way) > spawner_.viewAngle / 2 + kViewMargin;
        if (Length(way) > (outOfView ? kKeptBehind : spawner_.radius + kKeptBeyondRim)) {
            car->Disable();
        } else {
            // Starts from 0, so cars behind count for nothing and an empty road counts as outrun.
            farthestAhead = Max(farthestAhead, Dot(way, player->Forward()));
        }
    }
    sinceEarlyPass_ += Time::Delta();
    if (sinceEarlyPass_ < kEarlyPassGap || !HasOutrunTraffic(farthestAhead)) return;
    sinceEarlyPass_ = 0;
    spawner_.Find();
}

bool TrafficFlow::HasOutrunTraffic(float farthestAhead) const {
    const auto* body = spawner_.origin->Get<Rigidbody>();
    return farthestAhead < kOutrunReach && body && Length(body->Velocity()) > kOutrunSpeed;
}

} // namespace ruvo::scenes
