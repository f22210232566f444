#pragma once

#include "game/vehicle/Kovra_CarControllerV3.h"

namespace ruvo {

/// Gives a car that is being built its wheels, one at each wheel model, and points the controller at them. The models
/// are children of the car, standing at their hubs. A `radius` of 0 is measured from each model's meshes.
void CreateWheelColliders(Kovra_CarControllerV3& car, float radius = 0);

} // namespace ruvo
