#pragma once

#include <array>

#include "engine/render/MeshRenderer.h"

namespace ruvo::art {

/// An everyday car with dark glass, for `Material::ByVertex()`: traffic and parked cars. It stands on its origin and
/// faces +z.
struct TrafficCar {
    static constexpr float kFarFrom = 28, kDistantFrom = 100; ///< metres

    MeshSource mesh;       ///< without wheels
    std::vector<Lod> lods; ///< from afar it is one mesh, wheels included, and coarser still further off
    MeshSource axle;       ///< a pair of wheels that can turn
    std::array<Vec3, 2> axleCentres;
    MeshSource wreck; ///< burnt out and crumpled
    Vec3 size;
    Vec3 center;   ///< of a box of that size round it
    Vec3 headLamp; ///< the right-hand ones
    Vec3 tailLamp;
};

/// Each kind is one model in one colour.
int TrafficCarKinds();
/// Any `kind` from 0 up will do: the kinds repeat.
const TrafficCar& TrafficCarOfKind(int kind);

} // namespace ruvo::art
