#pragma once

#include "art/cars/CarMeshes.h"
#include "engine/core/Object.h"

namespace ruvo {
class SetCarDetails;
}

namespace ruvo::scenes {

/// For all of a car that has its colours in its vertices.
MaterialPtr CarTrimMaterial();

/// A child that draws one piece of a car. It has no part in shadows: the body casts that of the whole car, which is
/// too coarse to fall on the car itself.
MeshRenderer& AddPart(Object& parent, std::string name, const art::cars::Graded& mesh, const MaterialPtr& material,
                      bool shown = true);
/// A piece of trim that is not worth drawing again in a mirror floor.
Object& AddCabinPart(Object& parent, std::string name, const art::cars::Graded& mesh, bool shown = true);

/// Where the parts that a player chooses from hang.
struct PartMounts {
    Object* sprung = nullptr;
    std::array<Object*, 4> rims{}, calipers{};
};

/// Adds every rim, caliper, spoiler, interior and steering wheel, and lists them in `details`. Only the first interior
/// and steering wheel are shown.
void StockCarParts(SetCarDetails& details, const art::cars::ModelMeshes& model, const PartMounts& mounts);

} // namespace ruvo::scenes
