#pragma once

#include "engine/core/Object.h"

namespace ruvo::scenes {

/// The garage behind the menu: room, lights, reflections, props and the mechanic, but no camera and no cars.
/// Returns the stand, at the origin, whose level top is solid ground at y = 0; a car on it faces +z. The room leaves
/// 10 m free round the stand, and 6.5 m above it.
Object& BuildShowroom();

} // namespace ruvo::scenes
