#pragma once

#include "art/cars/CarLayout.h"

namespace ruvo::art::cars {

inline constexpr float kSteeringWheelRadius = 0.17f;
inline constexpr float kSteeringWheelTilt = 20; ///< degrees that its top leans away from the driver

// The parts of one interior design, fitted to the car.

Shape Seats(const Hull& hull, int design, Detail detail);
/// With the console and the arm rests.
Shape Dashboard(const Hull& hull, int design);
/// Empty but for the racing designs in a closed car.
Shape RollCage(const Hull& hull, int design);

/// Round the z axis, with the driver on -z.
Shape SteeringWheel(int design);
/// Where an interior design has the wheel: racing ones have it further forward.
Vec3 SteeringWheelPlace(const CarLayout& layout, int interior);

// The driver, in a racing suit and helmet. The figure's origin is the middle of its head.

inline constexpr Vec3 kDriverShoulder{0.185f, -0.235f, 0.01f}; ///< the right one
inline constexpr float kArmBoneLength = 0.3f;

/// All but the arms.
Shape DriverBody(Detail detail);
/// These run from the origin along +z; the forearm ends in a fist.
Shape DriverUpperArm();
Shape DriverForearm();

} // namespace ruvo::art::cars
