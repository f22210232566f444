#pragma once

#include "art/cars/Coatings.h"

/// The parts of a right-hand wheel, round the x axis. All but the tyre are made for a rim of radius 1 whose outer face
/// is at x = 0, and are scaled to fit.
namespace ruvo::art::cars {

/// Centred on the origin, with the dark inside of the wheel.
Shape Tyre(float radius, float width, float rimRadius, bool knobbly, Detail detail);
/// White where it takes the rim colour.
Shape Rim(int design, Detail detail);
Shape BrakeDisc();
/// It grips the disc at the top; white where it takes the caliper colour.
Shape Caliper(int design);

} // namespace ruvo::art::cars
