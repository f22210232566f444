/*
 * Counts hits on a car and, when they are used up, swaps it for its wreck and reports the points
 * to the explosion mission. The end of each contact is remembered to tell a new hit from a
 * continued push.
 */
#include "game/gameplay/TrafficCar_Health.h"

#include "engine/core/Time.h"
#include "engine/physics/Contact.h"
#include "game/gameplay/GP_Explosion.h"
#include "game/gameplay/TrafficCar_Crashed.h"
#include "game/world/FakeCar.h"

namespace ruvo {

void TrafficCar_Health::OnEnable() {
    constexpr int kHitsToWreck = 6;
    health = kHitsToWreck;
    SetShown(car, false);
}

void TrafficCar_Health::OnContactBegin(const Contact& contact) {
    constexpr float kGentlestHit = 0.2f; // metres a second
    constexpr double kSamePush = 0.5;    // seconds out of touch that still belong to one push
    // A car that is not parked takes hits only once its driver is marked `distruct`.
    if (!isParkingCar && fake && !fake->distruct) return;
    if (&contact.other == lastTouch_ && Time::Now() - touchEnded_ < kSamePush) return;
    // Testing for exactly 0 lets the wreck happen once, even if more hits follow.
    if (Length(contact.relativeVelocity) > kGentlestHit && --health == 0) Wreck();
}

void TrafficCar_Health::OnContactEnd(const Contact& contact) {
    lastTouch_ = &contact.other;
    touchEnded_ = Time::Now();
}

void TrafficCar_Health::Wreck() {
    Owner().SetActive(false);
    if (car) {
        // Detached, so that a hidden parent cannot hide the wreck too.
        car->Owner().SetParent(nullptr);
        car->Owner().SetPose(Owner().Position(), Owner().Rotation());
        car->Do();
    }
    if (auto* mission = GP_Explosion::ins()) mission->GetPoint(points);
}

} // namespace ruvo
