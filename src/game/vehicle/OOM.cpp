/*
 * Lifts a car that enters the trigger onto the ground over it, or moves it to `pos` when the ray
 * finds none.
 */
#include "game/vehicle/OOM.h"

#include "engine/physics/Physics.h"
#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {

void OOM::OnTriggerEnter(Collider& other) {
    constexpr float kFromAbove = 10000; // metres
    if (other.Tag() != Tags::kCurrentCar && other.Tag() != Tags::kOpponent) return;
    Object& car = other.BodyObject();
    // The ray starts 10000 m above the car and ends 1 m below it.
    const auto ground = Physics::Raycast(car.Position() + kUp * kFromAbove, -kUp, kFromAbove + 1, groundLayer);
    if (ground) {
        car.SetPosition(ground->point);
        if (auto* controller = car.Get<Kovra_CarControllerV3>()) controller->ResetCarNoneCondition();
    } else if (pos) {
        car.SetPosition(pos->Position());
    }
}

} // namespace ruvo
