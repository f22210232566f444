/*
 * Copies one frame of controls onto a car's inputs, with the four steering sources folded into one
 * unclamped sum.
 */
#include "game/vehicle/DriverInput.h"

#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {

void DriverInput::ApplyTo(Kovra_CarControllerV3& car) const {
    car.gasInput = gas;
    car.brakeInput = brake;
    car.steerInput = Steering();
    car.handbrakeInput = handbrake;
    car.boostInput = nitro;
}

} // namespace ruvo
