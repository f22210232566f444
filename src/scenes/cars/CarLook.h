#pragma once

#include <array>

#include "engine/core/Object.h"
#include "engine/render/Handles.h"

namespace ruvo {
class MeshRenderer;
class SetCarDetails;
} // namespace ruvo

namespace ruvo::scenes {

/// The materials of a car that its look changes.
struct CarMaterials {
    MaterialPtr body, ring, brake, spoiler, windows;

    /// The set that the garage edits and all of the player's cars wear. It lasts the run.
    static CarMaterials Player();
    /// A set of its own, for an opponent's slot.
    static CarMaterials Fresh();
};

/// What `AddCarLook` hung under a car. Points are in the car's axes, whose origin is on the ground midway between the
/// axles. Wheels go front left, front right, rear left, rear right.
struct CarLook {
    SetCarDetails* details = nullptr;

    Vec3 size;   ///< of the body, from the ground up and without mirrors
    Vec3 center; ///< of a box of that size
    float wheelRadius = 0, tyreWidth = 0;
    std::vector<Vec3> hull; ///< the corners of a convex collider

    Object* sprung = nullptr;            ///< a child of the car that holds all but the wheels and calipers
    std::vector<MeshRenderer*> dentable; ///< paint, trim and glass, all in the car's axes
    std::array<Object*, 4> wheels{};     ///< children of the car at their hubs; they spin about x
    std::array<Object*, 4> calipers{};   ///< likewise; they follow their wheels but do not spin

    Vec3 headLamp, tailLamp, reverseLamp; ///< the right-hand ones, just clear of the body
    std::vector<Vec3> exhausts;           ///< the tips; they point backwards
    Object* policeFlare = nullptr;        ///< an empty object above `details->policeLight`, for the strobe
    Object* hoodCamera = nullptr;         ///< at the driver's eyes; it carries the `Kovra_HoodCamera`
    Object* flyKit = nullptr;             ///< hidden: wings and jet pods to show while the car flies
};

/// Hangs model `id` with all its parts under `car` and gives that its `SetCarDetails`, wired but for `flyEffect`.
/// Meshes are made when they are first drawn.
CarLook AddCarLook(Object& car, int id);

} // namespace ruvo::scenes
