#pragma once

#include "art/cars/CarLayout.h"

/// What a player can put on any body.
namespace ruvo::art::cars {

struct Spoiler {
    Shape painted, black;
};

/// In the car's axes, fitted to its boot lid or, if it has none, to the end of its roof.
Spoiler SpoilerFor(const Hull& hull, int design);
/// It stands on its origin.
Shape PoliceLightBar();
/// Wings and jets, in the car's axes.
Shape FlyKit(const Hull& hull);

} // namespace ruvo::art::cars
