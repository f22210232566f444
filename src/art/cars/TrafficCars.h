#pragma once

#include "engine/render/MeshRenderer.h"

namespace ruvo::art {

/// An everyday car as one mesh, wheels and dark glass included, for `Material::ByVertex()`: traffic and parked cars.
/// It stands on its origin and faces +z.
struct TrafficCar {
    MeshSource mesh;
    std::vector<Lod> lods;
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
